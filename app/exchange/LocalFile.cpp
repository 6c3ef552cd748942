/*
 * Builds export paths from a URL's local path, adding the suffix unless it is already there in any
 * case, and notes whether that changed the name.
 */
#include "LocalFile.h"

#include <QUrl>

namespace orvik::image_configuration {

QString localFileWithSuffix(const QUrl &url, const QString &suffix)
{
    const QString path = url.toLocalFile();
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

ExportPath exportPath(const QUrl &url, const QString &suffix)
{
    const QString path = localFileWithSuffix(url, suffix);
    return {path, path == url.toLocalFile()};
}

} // namespace orvik::image_configuration
