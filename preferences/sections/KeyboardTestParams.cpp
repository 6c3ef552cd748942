/*
 * Reads the keyboard test's form factor and language from its element's attributes and writes them
 * back after the common test flags.
 */
#include "KeyboardTestParams.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace orvik::image_preferences {

KeyboardTestParams::KeyboardTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : HardwareTestParams(attributes, enabledOnly)
    , formFactor(attributes.value(QStringLiteral("formfactor")).toString())
    , language(attributes.value(QStringLiteral("language")).toString())
{
}

void KeyboardTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    HardwareTestParams::writeAttributes(writer);
    // With enabledOnly set, the base's flags are the whole output and the layout attributes are
    // left out.
    if (enabledOnly)
        return;
    writer.writeAttribute(QStringLiteral("formfactor"), formFactor);
    writer.writeAttribute(QStringLiteral("language"), language);
}

} // namespace orvik::image_preferences
