#include "LocalFile.h"

#include <QUrl>

namespace orvik::image_configuration {

QString localFileWithSuffix(const QUrl &url, const QString &suffix)
{
    const QString path = url.toLocalFile();
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

} // namespace orvik::image_configuration
