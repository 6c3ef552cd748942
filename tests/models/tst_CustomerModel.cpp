/*
 * Checks that CustomerModel writes each of its five text properties into the bound CustomerData as
 * UTF-8 and emits the matching change signal once per real change. It also checks that notifyAll
 * re-announces every field of the section bound last. One parameterised suite drives all five
 * fields through member pointers, so covering another field takes a new row rather than a new test
 * body.
 */
#include "CustomerModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::CustomerModel;
using orvik::image_preferences::CustomerData;
using Log = QStringList;

// Describes one customer field by its signal prefix, the CustomerData member it lands in, and the
// model's setter and getter, so a single test body can reach any field through these pointers.
struct CustomerField
{
    const char *name;
    std::string CustomerData::*field;
    void (CustomerModel::*set)(const QString &);
    QString (CustomerModel::*get)() const;
};

class CustomerFields : public ::testing::TestWithParam<CustomerField>
{};

TEST_P(CustomerFields, StoresUtf8AndSignalsOnlyAChange)
{
    CustomerData customer;
    CustomerModel model(&customer);
    SignalLog log(&model);
    // Mixes Latin letters with diacritics and CJK characters, so a Latin-1 or lossy conversion
    // would make the stored std::string differ from the UTF-8 bytes expected below.
    const QString text = QString::fromUtf8("Zoë Ørsted 株式会社");

    (model.*GetParam().set)(text);
    (model.*GetParam().set)(text);
    EXPECT_EQ(customer.*GetParam().field, "Zoë Ørsted 株式会社");
    EXPECT_EQ((model.*GetParam().get)(), text);
    // The second, equal set must be silent: the log holds one entry, made of the field name, then
    // Changed, then the text.
    EXPECT_EQ(log.take(), Log{QString::fromLatin1(GetParam().name) + "Changed(" + text + ")"});
}

// The name lambda turns each row's name into the test's suffix, so a failure names the field that
// broke.
INSTANTIATE_TEST_SUITE_P(
    Fields, CustomerFields,
    ::testing::Values(CustomerField{"businessLocation", &CustomerData::businessLocation,
                                    &CustomerModel::setBusinessLocation, &CustomerModel::businessLocation},
                      CustomerField{"customerLicense", &CustomerData::customerLicense,
                                    &CustomerModel::setCustomerLicense, &CustomerModel::customerLicense},
                      CustomerField{"erasurePerson", &CustomerData::erasurePerson, &CustomerModel::setErasurePerson,
                                    &CustomerModel::erasurePerson},
                      CustomerField{"erasureProvider", &CustomerData::erasureProvider,
                                    &CustomerModel::setErasureProvider, &CustomerModel::erasureProvider},
                      CustomerField{"businessName", &CustomerData::businessName, &CustomerModel::setBusinessName,
                                    &CustomerModel::businessName}),
    [](const auto &info) { return info.param.name; });

TEST(Customer, NotifiesEveryFieldInOrderFromTheBoundSection)
{
    CustomerData first;
    // The model is built on first and then bound to second, so the signals must carry second's
    // values while first stays default-constructed.
    CustomerData second{};
    second.businessLocation = "Oslo";
    second.customerLicense = "ACME";
    second.erasurePerson = "Kari";
    second.erasureProvider = "Wipe AS";
    second.businessName = "Shop";
    CustomerModel model(&first);
    model.bind(&second);
    // The log is attached after bind, so only the signals from notifyAll are recorded.
    SignalLog log(&model);

    model.notifyAll();
    EXPECT_EQ(log.take(),
              (Log{"businessLocationChanged(Oslo)", "customerLicenseChanged(ACME)", "erasurePersonChanged(Kari)",
                   "erasureProviderChanged(Wipe AS)", "businessNameChanged(Shop)"}));
}

} // namespace
