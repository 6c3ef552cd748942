// The networking models (NetworkModel, NetworkSecurityModel, ProxyModel,
// WirelessModel): number texts of the VLAN and the proxy port, the
// wireless key that follows its key management, the limits published to the
// widgets, and the 802.1X protocol labels.
#include "NetworkModel.h"
#include "NetworkSecurityModel.h"
#include "ProxyModel.h"
#include "SignalLog.h"
#include "WirelessModel.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Log = QStringList;
using namespace orvik::image_configuration::preferences;
using namespace orvik::image_preferences;

// An optional number edited as text: the value stored and the text announced.
struct NumberTextCase
{
    const char *text;
    std::optional<std::uint32_t> stored;
    const char *shown;
};

const std::optional<std::uint32_t> before = 7;

class VlanText : public ::testing::TestWithParam<NumberTextCase>
{};

TEST_P(VlanText, IsClampedIntoOneTo4094AndTextThatIsNoNumberKeepsTheValue)
{
    NetworkData section;
    section.vlan = before;
    NetworkModel model(&section);
    SignalLog log(&model);

    model.setVlanId(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(section.vlan, GetParam().stored);
    EXPECT_EQ(log.take(), Log{"vlanIdChanged(" + QString::fromUtf8(GetParam().shown) + ")"});
}

INSTANTIATE_TEST_SUITE_P(Texts, VlanText,
                         ::testing::Values(NumberTextCase{"0", 1, "1"}, NumberTextCase{"9999", 4094, "4094"},
                                           NumberTextCase{"4094", 4094, "4094"}, NumberTextCase{"12", 12, "12"},
                                           NumberTextCase{"abc", before, "7"}, NumberTextCase{"", std::nullopt, ""}));

class ProxyPortText : public ::testing::TestWithParam<NumberTextCase>
{};

TEST_P(ProxyPortText, IsClampedIntoOneTo65535AndTextThatIsNoNumberKeepsThePort)
{
    ProxyData section;
    section.proxyPort = before;
    ProxyModel model(&section);
    SignalLog log(&model);

    model.setPort(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(section.proxyPort, GetParam().stored);
    EXPECT_EQ(log.take(), Log{"portChanged(" + QString::fromUtf8(GetParam().shown) + ")"});
}

INSTANTIATE_TEST_SUITE_P(Texts, ProxyPortText,
                         ::testing::Values(NumberTextCase{"0", 1, "1"}, NumberTextCase{"99999", 65535, "65535"},
                                           NumberTextCase{"8080", 8080, "8080"}, NumberTextCase{"abc", before, "7"},
                                           NumberTextCase{"", std::nullopt, ""}));

TEST(NetworkAddresses, TheStoredTextEmitsNothingAndDhcpAloneKeepsTheAddresses)
{
    NetworkData section;
    section.address = "10.0.0.2";
    NetworkModel model(&section);
    SignalLog log(&model);

    model.setAddress("10.0.0.2");
    EXPECT_EQ(log.take(), Log{});
    model.setDhcp(true);
    EXPECT_EQ(log.take(), Log{"dhcpChanged(true)"});
    EXPECT_EQ(section.address, "10.0.0.2");
}

TEST(NetworkEnabled, FollowsTheSectionWhoeverChangesIt)
{
    NetworkData section;
    NetworkModel model(&section);
    SignalLog log(&model);

    section.enabled.set(true);
    model.setEnabled(false);
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "enabledChanged(false)"}));
}

// A wireless section as a parsed document holds it, with its own listener.
struct ParsedWireless
{
    ParsedWireless()
    {
        section.key_mgmt.set(WKET_WPAPSK);
        section.password.setPlainValue("secret-key");
        section.registerCallbacks();
    }
    WirelessData section;
};

TEST(WirelessKeyManagement, NoneEmptiesThePasswordBeforeKeyMgmtChanged)
{
    ParsedWireless wireless;
    WirelessModel model(&wireless.section);
    Log order;
    QObject::connect(model.password(), &EncryptableStringModel::textChanged,
                     [&order](const QString &text) { order.append("password(" + text + ")"); });
    QObject::connect(&model, &WirelessModel::keyMgmtChanged,
                     [&order](int value) { order.append("keyMgmt(" + QString::number(value) + ")"); });

    model.setKeyMgmt(WKET_NONE);
    EXPECT_EQ(wireless.section.password.value.get(), "");
    EXPECT_EQ(order, (Log{"password()", "keyMgmt(0)"}));
}

TEST(WirelessKeyManagement, AValueThatNamesNoKeyManagementIsRefusedAndTheStoredOneAnnounced)
{
    ParsedWireless wireless;
    WirelessModel model(&wireless.section);
    SignalLog log(&model);

    for (int value : {-1, 4, 99})
        model.setKeyMgmt(value);
    EXPECT_EQ(wireless.section.key_mgmt.get(), WKET_WPAPSK);
    EXPECT_EQ(log.take(), (Log{"keyMgmtChanged(2)", "keyMgmtChanged(2)", "keyMgmtChanged(2)"}));
    EXPECT_EQ(wireless.section.password.value.get(), "secret-key");
}

TEST(WirelessLimits, AreThoseTheProductAccepts)
{
    WirelessData section;
    const WirelessModel model(&section);
    const struct
    {
        const char *name;
        unsigned int value;
    } limits[] = {{"maxSsidLength", 63},           {"wep64PasswordLength", 5},     {"wep128PasswordLength", 13},
                  {"wep152PasswordLength", 16},    {"wep256PasswordLength", 29},   {"minWpaPskPasswordLength", 8},
                  {"maxWpaPskPasswordLength", 63}, {"minWpaEapPasswordLength", 8}, {"maxWpaEapPasswordLength", 63}};
    for (const auto &limit : limits)
        EXPECT_EQ(model.property(limit.name).toUInt(), limit.value) << limit.name;
}

TEST(WirelessRebind, SignalsComeFromTheNewSectionOnly)
{
    ParsedWireless first;
    ParsedWireless second;
    WirelessModel model(&first.section);
    model.bind(&second.section);
    SignalLog log(&model);

    first.section.key_mgmt.set(WKET_WEP);
    EXPECT_EQ(log.take(), Log{});
    second.section.key_mgmt.set(WKET_WEP);
    EXPECT_EQ(log.take(), Log{"keyMgmtChanged(1)"});
}

// Protocol labels: the section's labels are shown, the key is what is stored.
TEST(NetworkSecurityProtocols, ShowTheLabelsAndStoreTheKeys)
{
    NetworkSecurityData section;
    section.protocols.items = {"peap", "tls", "ttls"};
    section.protocols.selected = 0;
    NetworkSecurityModel model(&section);

    EXPECT_EQ(model.protocols()->options(), (QStringList{"PEAPv0/EAP-MSCHAPv2", "EAP-TLS", "ttls"}));
    model.protocols()->setSelectedId(1);
    EXPECT_EQ(model.protocols()->selectedEntry(), "tls");
    EXPECT_EQ(section.protocols.selected, std::optional<unsigned char>(1));
}

TEST(NetworkSecurityProtocols, FollowTheMapOfTheSectionBoundLast)
{
    NetworkSecurityData first;
    NetworkSecurityData older;
    older.setVersion(QVersionNumber(4, 8));
    older.protocols.items = {"peap", "tls"};
    older.fixUp();
    NetworkSecurityModel model(&first);
    model.bind(&older);

    EXPECT_EQ(model.protocols()->options(), QStringList{"PEAPv0/EAP-MSCHAPv2"});
}

TEST(NetworkSecurityCertificate, IsStoredAndAnnouncedOnlyWhenItChanges)
{
    NetworkSecurityData section;
    NetworkSecurityModel model(&section);
    SignalLog log(&model);

    model.setCertificate(false);
    model.setCertificate(true);
    EXPECT_TRUE(section.certificate);
    EXPECT_EQ(log.take(), Log{"certificateChanged(true)"});
}

} // namespace
