#pragma once

#include "ControllerModeData.h"
#include "ProceedDialogModel.h"

namespace orvik::image_configuration::preferences {

// The dialog that asks before a drive controller's mode is reconfigured. Its
// fields are plain: only this model changes them.
class ControllerModeModel : public ProceedDialogModelOf<image_preferences::ControllerModeData>
{
    Q_OBJECT

public:
    using ProceedDialogModelOf::ProceedDialogModelOf;
};

} // namespace orvik::image_configuration::preferences
