#pragma once

#include "Base.h"
#include "FieldValue.h"
#include "Property.h"

namespace orvik::image_preferences {

// A question the booted product asks before it changes the machine: its
// count-down (`Timeout`, a "timeout" child) and whether the focused answer is
// to proceed rather than to skip. The flag is plain or observable (`Flag`).
// Neither the fix-up nor the document's pass reaches the count-down, so read
// seconds stay as read.
template <typename T, typename Timeout, typename Flag = Property<bool, bool>>
class ProceedDialogData : public Base<T>
{
public:
    explicit ProceedDialogData(const QString &minimalVersion) : Base<T>(minimalVersion) {}

    void readElement(QXmlStreamReader &reader) override
    {
        timeout.readIfMatches(reader);
        if (const auto value = readBoolElement(reader, QStringLiteral("default_focus_on_proceed"), false))
            assignField(default_focus_on_proceed, *value);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        timeout.write(writer, false);
        writeBoolElement(writer, QStringLiteral("default_focus_on_proceed"), fieldValue(default_focus_on_proceed),
                         true);
    }

    Timeout timeout;
    Flag default_focus_on_proceed{};
};

} // namespace orvik::image_preferences
