#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The dialog that offers to reconfigure a drive controller's mode.
class ControllerModeData : public Base<ControllerModeData>
{
public:
    ControllerModeData() : Base<ControllerModeData>(QStringLiteral("4.4.0")) {}

    static std::string defaultTagName() { return "reconfigure_controller_mode"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
