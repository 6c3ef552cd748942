/*
 * Publishes the customer section as five QString properties for QML. Each read converts the stored
 * std::string to QString. Each write goes through a setter in CustomerModel.cpp, which stores the
 * text and emits the matching signal. The model keeps the data pointer it is given, so that data
 * must stay valid for as long as the model is used.
 */
#pragma once

#include "CustomerData.h"
#include "ModelBase.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// Who the erasure is done for and by, as the report names them.
class CustomerModel : public QObject, public ModelBase<image_preferences::CustomerData>
{
    Q_OBJECT
    Q_PROPERTY(QString businessLocation READ businessLocation WRITE setBusinessLocation NOTIFY businessLocationChanged)
    Q_PROPERTY(QString customerLicense READ customerLicense WRITE setCustomerLicense NOTIFY customerLicenseChanged)
    Q_PROPERTY(QString erasurePerson READ erasurePerson WRITE setErasurePerson NOTIFY erasurePersonChanged)
    Q_PROPERTY(QString erasureProvider READ erasureProvider WRITE setErasureProvider NOTIFY erasureProviderChanged)
    Q_PROPERTY(QString businessName READ businessName WRITE setBusinessName NOTIFY businessNameChanged)

public:
    // Every getter and setter reads and writes through this pointer.
    explicit CustomerModel(image_preferences::CustomerData *data) : ModelBase(data) {}

    // QString::fromStdString reads the stored bytes as UTF-8, so non-ASCII names survive the round
    // trip only if they were stored as UTF-8.
    QString businessLocation() const { return QString::fromStdString(m_data->businessLocation); }
    QString customerLicense() const { return QString::fromStdString(m_data->customerLicense); }
    QString erasurePerson() const { return QString::fromStdString(m_data->erasurePerson); }
    QString erasureProvider() const { return QString::fromStdString(m_data->erasureProvider); }
    QString businessName() const { return QString::fromStdString(m_data->businessName); }

    void setBusinessLocation(const QString &text);
    void setCustomerLicense(const QString &text);
    void setErasurePerson(const QString &text);
    void setErasureProvider(const QString &text);
    void setBusinessName(const QString &text);

    // Emits all five change signals with the values currently stored.
    void notifyAll() override;

signals:
    // Each signal carries the text as it reads after the change.
    void businessLocationChanged(const QString &text);
    void customerLicenseChanged(const QString &text);
    void erasurePersonChanged(const QString &text);
    void erasureProviderChanged(const QString &text);
    void businessNameChanged(const QString &text);
};

} // namespace orvik::image_configuration::preferences
