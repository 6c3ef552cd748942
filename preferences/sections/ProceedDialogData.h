#pragma once

#include "Base.h"
#include "Property.h"

namespace orvik::image_preferences {

// A question the booted product asks at start-up before it changes the
// machine: its count-down (`Timeout`, a "timeout" child) and whether the
// focused answer is to proceed rather than to skip. Neither the fix-up nor
// the document's pass reaches the count-down, so read seconds stay as read.
template <typename T, typename Timeout>
class ProceedDialogData : public Base<T>
{
public:
    explicit ProceedDialogData(const QString &minimalVersion) : Base<T>(minimalVersion) {}

    void readElement(QXmlStreamReader &reader) override
    {
        timeout.readIfMatches(reader);
        parseBoolProperty(reader, QStringLiteral("default_focus_on_proceed"), default_focus_on_proceed, false);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        timeout.write(writer, false);
        writeBoolElement(writer, QStringLiteral("default_focus_on_proceed"), default_focus_on_proceed.get(), true);
    }

    Timeout timeout;
    Property<bool, bool> default_focus_on_proceed;
};

} // namespace orvik::image_preferences
