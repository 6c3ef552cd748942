#pragma once

#include <QObject>
#include <QString>

namespace orvik::image_configuration {

// The one way the controller's parts tell the user something: the image tasks
// and every file exchange emit here, and the controller passes each signal on
// to QML unchanged. Signals emitted on the pool thread reach the controller
// queued, in order.
class Notifier : public QObject
{
    Q_OBJECT

signals:
    void errorMessageRequested(const QString &message);
    void infoMessageRequested(const QString &message);
    void successMessageRequested(const QString &message);
    void warningMessageRequested(const QString &message);
    void busyMessageRequested(const QString &message, const QString &messageId);
    void busyMessageDismissed(const QString &messageId, bool immediate);
};

} // namespace orvik::image_configuration
