#pragma once

#include <QString>

class QUrl;

namespace orvik::image_configuration {

// The URL's local path with `suffix` added unless it already ends with it in
// any letter case.
QString localFileWithSuffix(const QUrl &url, const QString &suffix);

// Where an export writes the file a file dialog named: the path, completed
// with the export's suffix, and whether its name is the one the user picked,
// or one the tool completed.
struct ExportPath
{
    QString path;
    bool picked = true;
};

ExportPath exportPath(const QUrl &url, const QString &suffix = QString());

} // namespace orvik::image_configuration
