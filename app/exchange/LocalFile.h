#pragma once

#include <QString>

class QUrl;

namespace orvik::image_configuration {

// The URL's local path with `suffix` added unless it already ends with it in
// any letter case.
QString localFileWithSuffix(const QUrl &url, const QString &suffix);

} // namespace orvik::image_configuration
