#pragma once

#include "Base.h"
#include "ControllerModeTimeoutData.h"

namespace orvik::image_preferences {

// The dialog that asks before a drive controller's mode is reconfigured: its
// time-out and whether "proceed" has the focus.
class ControllerModeData : public Base<ControllerModeData>
{
public:
    ControllerModeData() : Base<ControllerModeData>(QStringLiteral("4.4.0")) {}

    static std::string defaultTagName() { return "reconfigure_controller_mode"; }

    void readElement(QXmlStreamReader &reader) override
    {
        timeout.readIfMatches(reader);
        parseBoolElement(reader, QStringLiteral("default_focus_on_proceed"), default_focus_on_proceed, false);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        timeout.write(writer, false);
        writeBoolElement(writer, QStringLiteral("default_focus_on_proceed"), default_focus_on_proceed, true);
    }

    ControllerModeTimeoutData timeout;
    bool default_focus_on_proceed = false;
};

} // namespace orvik::image_preferences
