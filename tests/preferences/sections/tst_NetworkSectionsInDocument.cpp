// The network sections inside a whole document (NetworkData,
// NetworkSecurityData, NetworkShareData, ProxyData, MCData, WirelessData): read
// from the fixture, secrets sealed, and the listeners only a parsed document
// wires.
#include "DocumentTestUtils.h"
#include "EnvelopeCli.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvik::image_preferences;
using testdocument::parse;

namespace {

// Key length in bytes passed to openEnvelopeWithCli for every secret below, so all ten are opened
// with the same private-key settings.
constexpr std::size_t productKeyBytes = 512;

// Parses the fixture afresh on each call, so no test sees another test's edits. The result is a
// parsed document with its listeners wired, unlike a default-constructed one.
std::unique_ptr<orvik::ImagePreferences> fixtureDocument()
{
    return parse(testsupport::readFile(testdocument::fixturePath("preferences-4.10.xml")));
}

TEST(NetworkSectionsInDocument, FixtureValuesAreRead)
{
    auto document = fixtureDocument();
    // Stops the test if the fixture did not parse cleanly, since every expectation below would
    // then fail for an unrelated reason.
    ASSERT_FALSE(document->isMalformed());

    EXPECT_TRUE(document->network.enabled.get());
    EXPECT_TRUE(document->network.looping);
    // vlan is an optional, so comparing against an engaged optional fails both on a wrong number
    // and on an absent value; the ports below work the same way.
    EXPECT_EQ(document->network.vlan, std::optional<std::uint32_t>(42));
    EXPECT_TRUE(document->networkSecurity.certificate);
    EXPECT_EQ(document->networkSecurity.protocols.selectedItem(), std::optional<std::string>("tls"));
    // The expected path holds a non-ASCII dash and an umlaut, checking that text outside ASCII is
    // read unchanged.
    EXPECT_EQ(document->networkShare.path, "/reports/erasure – Prüfung");
    EXPECT_EQ(document->networkShare.protocols.selectedItem(), std::optional<std::string>("smb"));
    EXPECT_EQ(document->proxy.proxyPort, std::optional<std::uint32_t>(3128));
    EXPECT_EQ(document->mc.hostname.get(), "mc.lab.example");
    EXPECT_EQ(document->mc.port, std::optional<std::uint32_t>(8443));
    EXPECT_EQ(document->mc.timeout, 120u);
    EXPECT_TRUE(document->mc.validate_remote_certificate.get());
    EXPECT_TRUE(document->wireless.enabled.get());
    // Key management is read into the enum rather than kept as text.
    EXPECT_EQ(document->wireless.key_mgmt.get(), WKET_WPAPSK);
    EXPECT_TRUE(document->wireless.scan_ssid);
}

TEST(NetworkSectionsInDocument, FixtureSecretsAreSealedForTheTestKey)
{
    auto document = fixtureDocument();
    // Pairs each sealed field with the plain text it must open to; the pointers stay valid because
    // document lives until the end of the test.
    const std::vector<std::pair<const EncryptableString *, std::string>> secrets = {
        {&document->networkSecurity.identity, "lab\\eraser"},
        {&document->networkSecurity.password, "S3cure-8021x"},
        {&document->networkShare.username, "share-user"},
        {&document->networkShare.password, "Sh@re-pass"},
        {&document->proxy.proxyUsername, "proxy-user"},
        {&document->proxy.proxyPassword, "Pr0xy-pass"},
        {&document->mc.username, "mc-admin"},
        {&document->mc.password, "Mc-Passw0rd"},
        {&document->wireless.ssid, "Kelmora Lab"},
        {&document->wireless.password, "wpa-key-1234"},
    };
    const std::string key = testdocument::fixturePath("product-private-key.pem");
    for (const auto &[secret, plain] : secrets) {
        // Streaming the plain text labels which row failed.
        EXPECT_TRUE(secret->encrypted) << plain;
        // Opening the stored value with the fixture's private key and getting the plain text back
        // shows the value was sealed for that key rather than stored in clear.
        EXPECT_EQ(testsupport::openEnvelopeWithCli(secret->value.get(), key, productKeyBytes), plain);
    }
}

// Both documents carry the same section and differ only in version: at 4.8 the list keeps just
// peap, while at 4.9 tls stays and is the selected item.
TEST(NetworkSectionsInDocument, ProtocolListFollowsTheDocumentVersion)
{
    const std::string security =
        "<network_security><protocols type=\"array\" key=\"protocol\"><protocol>peap</protocol>"
        "<protocol selected=\"true\">tls</protocol></protocols></network_security>";
    auto before = parse("<root><kelmora version=\"4.8\"/>" + security + "</root>");
    EXPECT_EQ(before->networkSecurity.protocols.items, std::vector<std::string>{"peap"});
    // Although tls was marked selected, it is gone at 4.8, so the selection is index 0, the one
    // remaining item.
    EXPECT_EQ(before->networkSecurity.protocols.selected, std::optional<unsigned char>(0));
    auto from = parse("<root><kelmora version=\"4.9\"/>" + security + "</root>");
    EXPECT_EQ(from->networkSecurity.protocols.selectedItem(), std::optional<std::string>("tls"));
}

// One row of the listener table: label names the case, edit changes a document, and repaired
// reports whether a listener reacted to that change.
struct ListenerCase
{
    const char *label;
    std::function<void(orvik::ImagePreferences &)> edit;
    std::function<bool(const orvik::ImagePreferences &)> repaired;
};

// Lets GoogleTest print a case by its label instead of a byte dump.
void PrintTo(const ListenerCase &c, std::ostream *out)
{
    *out << c.label;
}

class NetworkListeners : public ::testing::TestWithParam<ListenerCase>
{};

// The same edit must trigger the repair in a parsed document but not in a default-constructed one,
// showing that only parsing wires these listeners.
TEST_P(NetworkListeners, AreWiredInAParsedDocumentOnly)
{
    auto parsed = fixtureDocument();
    GetParam().edit(*parsed);
    EXPECT_TRUE(GetParam().repaired(*parsed));

    // The defaults are set so every repaired predicate starts false: validation on, WPA-PSK key
    // management and a non-empty wireless key. Only a listener could change them.
    orvik::ImagePreferences defaults;
    defaults.mc.validate_remote_certificate.set(true);
    defaults.wireless.key_mgmt.set(WKET_WPAPSK);
    defaults.wireless.password.setPlainValue("wpa-key-1234");
    GetParam().edit(defaults);
    EXPECT_FALSE(GetParam().repaired(defaults));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NetworkListeners,
    ::testing::Values(ListenerCase{"an IPv4 host name switches certificate validation off",
                                   [](orvik::ImagePreferences &document) { document.mc.hostname.set("192.168.1.10"); },
                                   [](const orvik::ImagePreferences &document) {
                                       // Repaired when certificate validation reads false after
                                       // the host name becomes an IPv4 address.
                                       return !document.mc.validate_remote_certificate.get();
                                   }},
                      ListenerCase{"the embedded console switches certificate validation off",
                                   [](orvik::ImagePreferences &document) { document.mc.local.set(true); },
                                   [](const orvik::ImagePreferences &document) {
                                       return !document.mc.validate_remote_certificate.get();
                                   }},
                      ListenerCase{"no key management drops the wireless key",
                                   [](orvik::ImagePreferences &document) { document.wireless.key_mgmt.set(WKET_NONE); },
                                   [](const orvik::ImagePreferences &document) {
                                       // Repaired when the wireless key's stored value is empty
                                       // after key management is set to none.
                                       return document.wireless.password.value.get().empty();
                                   }}));

} // namespace
