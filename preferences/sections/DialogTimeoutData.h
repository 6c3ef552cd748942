#pragma once

#include "Base.h"
#include "FieldValue.h"
#include "Restrictions.h"
#include "XmlFields.h"

#include <cstdint>

namespace orvik::image_preferences {

// The time-out of a dialog of the booted product: element "timeout" with the
// attribute "enabled" and the seconds as its text. The dialogs keep their
// fields plain or observable (`Flag`, `Seconds`); `T` gives the range of the
// seconds as `static const Restrictions<std::uint32_t> &secondsRestrictions()`.
// No container runs the fix-up, so seconds read from a document stay as read.
template <typename T, typename Flag = bool, typename Seconds = std::uint32_t>
class DialogTimeoutData : public Base<T>
{
public:
    DialogTimeoutData() : Base<T>(QString()), seconds(*T::secondsRestrictions().defaultValue) {}

    static std::string defaultTagName() { return "timeout"; }

    void fixUp() override { assignField(seconds, T::secondsRestrictions().resetIfOutside(fieldValue(seconds))); }

    // Reads the whole element; children of "timeout" are not read.
    bool readAttributes(QXmlStreamReader &reader) override
    {
        assignField(enabled, readBoolAttribute(reader, QStringLiteral("enabled")));
        if (const auto text = readOptionalTextElement(reader, this->elementName()))
            assignField(seconds, parseUnsigned(*text));
        return true;
    }

    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeBoolAttribute(writer, QStringLiteral("enabled"), fieldValue(enabled), true);
        writer.writeCharacters(QString::number(fieldValue(seconds)));
    }

    Flag enabled{};
    Seconds seconds;
};

} // namespace orvik::image_preferences
