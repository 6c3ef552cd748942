#pragma once

#include <QCoreApplication>
#include <QString>

namespace orvik::image_configuration {

// The controller's user messages share one translation context, whichever
// class or thread sends them. Sources are marked with
// QT_TRANSLATE_NOOP("Notifications", ...) so that lupdate finds them.
inline QString notification(const char *source)
{
    return QCoreApplication::translate("Notifications", source);
}

} // namespace orvik::image_configuration
