#include "HostNameText.h"

#include <QRegularExpression>
#include <QString>

namespace orvik::image_configuration {

bool isHostName(const std::string &text)
{
    // Anchored as a whole: "$" would also match before a final line feed.
    static const QRegularExpression hostName(QRegularExpression::anchoredPattern(
        QStringLiteral("([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9])(\\.([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-"
                       "9\\-]{0,61}[a-zA-Z0-9]))*")));
    return hostName.match(QString::fromStdString(text)).hasMatch();
}

} // namespace orvik::image_configuration
