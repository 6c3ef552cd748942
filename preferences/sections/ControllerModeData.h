#pragma once

#include "ControllerModeTimeoutData.h"
#include "ProceedDialogData.h"

namespace orvik::image_preferences {

// The dialog that asks before a drive controller's mode is reconfigured. Its
// fields are plain: no rule of the document watches them.
class ControllerModeData : public ProceedDialogData<ControllerModeData, ControllerModeTimeoutData, bool>
{
public:
    ControllerModeData()
        : ProceedDialogData<ControllerModeData, ControllerModeTimeoutData, bool>(QStringLiteral("4.4.0"))
    {
    }

    static std::string defaultTagName() { return "reconfigure_controller_mode"; }
};

} // namespace orvik::image_preferences
