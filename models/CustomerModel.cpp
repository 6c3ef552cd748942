/*
 * Exposes the customer section's five report name fields to QML and re-announces them on request.
 * Each setter passes setPlain the stored field, the new text and the matching change signal.
 * notifyAll reads every value back through the getters and emits all five signals in one pass.
 */
#include "CustomerModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

void CustomerModel::setBusinessLocation(const QString &text)
{
    setPlain(m_data->businessLocation, text, this, &CustomerModel::businessLocationChanged);
}

void CustomerModel::setCustomerLicense(const QString &text)
{
    setPlain(m_data->customerLicense, text, this, &CustomerModel::customerLicenseChanged);
}

void CustomerModel::setErasurePerson(const QString &text)
{
    setPlain(m_data->erasurePerson, text, this, &CustomerModel::erasurePersonChanged);
}

void CustomerModel::setErasureProvider(const QString &text)
{
    setPlain(m_data->erasureProvider, text, this, &CustomerModel::erasureProviderChanged);
}

void CustomerModel::setBusinessName(const QString &text)
{
    setPlain(m_data->businessName, text, this, &CustomerModel::businessNameChanged);
}

void CustomerModel::notifyAll()
{
    // Each signal carries the text as the getter rebuilds it from the stored std::string, not the
    // text a setter was given.
    emit businessLocationChanged(businessLocation());
    emit customerLicenseChanged(customerLicense());
    emit erasurePersonChanged(erasurePerson());
    emit erasureProviderChanged(erasureProvider());
    emit businessNameChanged(businessName());
}

} // namespace orvik::image_configuration::preferences
