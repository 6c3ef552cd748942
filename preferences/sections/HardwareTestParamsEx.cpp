/*
 * Adds three sub-test flags to a hardware test and keeps them in a single "tests" attribute as the
 * letters W, R and B.
 */
#include "HardwareTestParamsEx.h"

#include "XmlReadWrite.h"

#include <QXmlStreamWriter>

namespace orvik::image_preferences {

HardwareTestParamsEx::HardwareTestParamsEx(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : HardwareTestParams(attributes, enabledOnly)
{
    const std::string letters = readAttributeString(attributes, QStringLiteral("tests"));
    // The letters may appear in any position among other characters. For example, "BxW" turns on
    // the blank and write tests.
    writeTestEnabled = letters.find('W') != std::string::npos;
    readTestEnabled = letters.find('R') != std::string::npos;
    blankTestEnabled = letters.find('B') != std::string::npos;
}

void HardwareTestParamsEx::writeAttributes(QXmlStreamWriter &writer) const
{
    HardwareTestParams::writeAttributes(writer);
    QString letters;
    if (writeTestEnabled)
        letters += QLatin1Char('W');
    if (readTestEnabled)
        letters += QLatin1Char('R');
    if (blankTestEnabled)
        letters += QLatin1Char('B');
    // The attribute is written even when it is empty and whatever enabledOnly says, always in the
    // order W, R, B.
    writer.writeAttribute(QStringLiteral("tests"), letters);
}

} // namespace orvik::image_preferences
