#include "KeyboardTestParams.h"

#include "XmlReadWrite.h"

namespace orvik::image_preferences {

KeyboardTestParams::KeyboardTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : HardwareTestParams(attributes, enabledOnly),
      formFactor(textAttribute(attributes, QStringLiteral("formfactor"))),
      language(textAttribute(attributes, QStringLiteral("language")))
{
}

void KeyboardTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    HardwareTestParams::writeAttributes(writer);
    writeStringAttribute(writer, QStringLiteral("formfactor"), formFactor, !enabledOnly);
    writeStringAttribute(writer, QStringLiteral("language"), language, !enabledOnly);
}

} // namespace orvik::image_preferences
