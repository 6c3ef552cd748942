/*
 * Parses version texts, checking the one legacy spelling before the general parse.
 */
#include "XmlVersionNumber.h"

namespace orvik::image_preferences {

QVersionNumber parseXmlVersion(const QString &text)
{
    if (text == QLatin1String("3.65"))
        return QVersionNumber(3, 6, 5);
    // Trailing zeros are dropped, so "3.6.0" becomes 3.6.
    return QVersionNumber::fromString(text).normalized();
}

} // namespace orvik::image_preferences
