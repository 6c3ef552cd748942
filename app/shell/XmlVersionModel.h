#pragma once

#include "ModelBase.h"
#include "XmlVersion.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The product version of the open document as QML gates version-dependent
// options with it: numerically, "3.65" meaning 3.6.5 and an empty text lying
// below every version.
class XmlVersionModel : public QObject, public ModelBase<image_preferences::XmlVersion>
{
    Q_OBJECT
    Q_PROPERTY(QString versionStr READ versionStr NOTIFY versionStrChanged)

public:
    explicit XmlVersionModel(image_preferences::XmlVersion *data) : ModelBase(data) {}

    QString versionStr() const { return m_data->version().toString(); }

    Q_INVOKABLE bool equal(const QString &version) const { return m_data->equal(version); }
    Q_INVOKABLE bool notEqual(const QString &version) const { return m_data->notEqual(version); }
    Q_INVOKABLE bool lessThanOrEqual(const QString &version) const { return m_data->lessThanOrEqual(version); }
    Q_INVOKABLE bool greaterThanOrEqual(const QString &version) const { return m_data->greaterThanOrEqual(version); }
    Q_INVOKABLE bool greaterThan(const QString &version) const { return m_data->greaterThan(version); }
    Q_INVOKABLE bool lessThan(const QString &version) const { return m_data->lessThan(version); }

    // QML bindings that call the comparisons re-evaluate on versionChanged.
    void notifyAll() override
    {
        emit versionStrChanged(versionStr());
        emit versionChanged();
    }

signals:
    void versionStrChanged(const QString &version);
    void versionChanged();
};

} // namespace orvik::image_configuration::preferences
