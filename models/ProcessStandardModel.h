#pragma once

#include "ProcessStandardData.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// One standard of a list as the standards dialog shows it. The dialog's
// check box changes only a pending flag; the list applies or drops the
// pending flags when the dialog is saved or closed.
class ProcessStandardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(QString patternType READ patternType WRITE setPatternType NOTIFY patternTypeChanged)

public:
    ProcessStandardModel(image_preferences::ProcessStandardData *data, QObject *parent);

    // The pending flag while one is held, else the stored one.
    bool enabled() const { return m_hasPending ? m_pendingEnabled : storedEnabled(); }
    void setEnabled(bool enabled);
    bool storedEnabled() const { return m_data->enabled.get(); }

    QString name() const { return QString::fromStdString(m_data->displayName); }
    QString id() const { return QString::fromStdString(m_data->id); }
    QString pattern() const { return QString::fromStdString(m_data->pattern); }
    void setPattern(const QString &pattern);
    QString patternType() const { return QString::fromStdString(m_data->patternType); }
    void setPatternType(const QString &type);

    // Stores a pending flag that differs (the document's rules follow it), or
    // drops it; either way the check box is told the stored flag.
    void applyPending();
    void dismissPending();

signals:
    void enabledChanged(bool enabled);
    void patternChanged(const QString &pattern);
    void patternTypeChanged(const QString &type);

private:
    image_preferences::ProcessStandardData *m_data;
    bool m_pendingEnabled = false;
    bool m_hasPending = false;
};

} // namespace orvik::image_configuration::preferences
