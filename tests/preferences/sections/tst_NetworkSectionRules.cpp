// The rules of the network sections: credentials of MCData and
// NetworkShareData, certificates and protocols of NetworkSecurityData, keys and
// SSID of WirelessData.
#include "MCData.h"
#include "NetworkSecurityData.h"
#include "NetworkShareData.h"
#include "SectionXml.h"
#include "WirelessData.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::readInto;

namespace {

// Credentials

struct CredentialsCase
{
    // Label printed as the case name and in every failure message.
    const char *label;
    // True picks NetworkShareData with the network_share tag; false picks MCData with the mc tag.
    bool share;
    // Inner XML placed between the section's opening and closing tags before reading.
    std::string credentials;
    // User name expected after fixUp, which is empty when fixUp discarded it.
    std::string username;
    // Password expected after fixUp. It can be emptied on its own or together with the user name.
    std::string password;
};

// Gives googletest a readable name for each parameter instead of a dump of the struct's bytes.
void PrintTo(const CredentialsCase &c, std::ostream *out)
{
    *out << c.label;
}

// Empty fixture; all the data comes from the parameter.
class CredentialsFixUp : public ::testing::TestWithParam<CredentialsCase>
{};

// Works for any section that has username and password members, each with value and encrypted,
// plus a fixUp. It reads the credentials, runs fixUp and checks both values and both flags.
template <typename Section>
void expectCredentialsAfterFixUp(const std::string &tag, const CredentialsCase &c)
{
    Section section;
    readInto(section, "<" + tag + ">" + c.credentials + "</" + tag + ">");
    // The flags are captured between reading and fixUp, so the comparison below measures only what
    // fixUp changed.
    const bool usernameEncrypted = section.username.encrypted;
    const bool passwordEncrypted = section.password.encrypted;
    section.fixUp();
    EXPECT_EQ(section.username.value.get(), c.username) << c.label;
    EXPECT_EQ(section.password.value.get(), c.password) << c.label;
    // Emptying a value leaves its flag alone.
    EXPECT_EQ(section.username.encrypted, usernameEncrypted) << c.label;
    EXPECT_EQ(section.password.encrypted, passwordEncrypted) << c.label;
}

// Dispatches on share because the two section types do not share a common base that the test could
// use.
TEST_P(CredentialsFixUp, EmptiesPlainValuesOfTheWrongLength)
{
    const CredentialsCase &c = GetParam();
    if (c.share)
        expectCredentialsAfterFixUp<NetworkShareData>("network_share", c);
    else
        expectCredentialsAfterFixUp<MCData>("mc", c);
}

// Six bytes long, so it meets the management console's password minimum of 6 and is kept whenever
// the user name passes.
const std::string plainPassword = "<password>secret</password>";
// Marked encrypted, so fixUp never measures its length; it goes only when the user name goes.
const std::string sealedPassword = "<password encrypted=\"true\">S</password>";

// For MCData a plain user name must be 3..64 bytes counted in UTF-8, so ä is 2 bytes and ää is 4.
// A user name that is out of range or missing takes the password with it. A plain password out of
// range goes alone. Encrypted values are not measured. NetworkShareData keeps a 300-byte name and
// a password without a user name.
INSTANTIATE_TEST_SUITE_P(
    Table, CredentialsFixUp,
    ::testing::Values(
        CredentialsCase{"a plain 2-byte user name goes and takes the password", false,
                        "<username>ab</username>" + sealedPassword, "", ""},
        CredentialsCase{"an encrypted 2-byte user name is kept", false,
                        "<username encrypted=\"true\">ab</username>" + sealedPassword, "ab", "S"},
        CredentialsCase{"ää counts 4 bytes and is long enough", false, "<username>ää</username>" + plainPassword, "ää",
                        "secret"},
        CredentialsCase{"ä counts 2 bytes and is too short", false, "<username>ä</username>" + plainPassword, "", ""},
        CredentialsCase{"3 bytes is the shortest user name", false, "<username>abc</username>" + plainPassword, "abc",
                        "secret"},
        CredentialsCase{"64 bytes is the longest user name", false,
                        "<username>" + std::string(64, 'u') + "</username>" + plainPassword, std::string(64, 'u'),
                        "secret"},
        CredentialsCase{"a 65-byte user name goes", false,
                        "<username>" + std::string(65, 'u') + "</username>" + plainPassword, "", ""},
        CredentialsCase{"no user name, so an encrypted password goes too", false, sealedPassword, "", ""},
        CredentialsCase{"a plain 5-byte password goes", false, "<username>abc</username><password>12345</password>",
                        "abc", ""},
        CredentialsCase{"a plain 65-byte password goes", false,
                        "<username>abc</username><password>" + std::string(65, 'p') + "</password>", "abc", ""},
        CredentialsCase{"an encrypted short password is never measured", false,
                        "<username encrypted=\"true\">x</username><password encrypted=\"true\">p</password>", "x", "p"},
        CredentialsCase{"the share keeps a 300-byte user name", true,
                        "<username>" + std::string(300, 'u') + "</username>" + plainPassword, std::string(300, 'u'),
                        "secret"},
        CredentialsCase{"the share keeps a password without a user name", true, plainPassword, "", "secret"}));

// The limits come from a default-constructed section, so they do not depend on anything read.
TEST(Credentials, LengthLimitsArePublishedPerSection)
{
    const MCData mc;
    EXPECT_EQ(mc.usernameLengthRestrictions().minimum, 3u);
    EXPECT_EQ(mc.usernameLengthRestrictions().maximum, 64u);
    EXPECT_EQ(mc.passwordLengthRestrictions().minimum, 6u);
    EXPECT_EQ(mc.passwordLengthRestrictions().maximum, 64u);
    const NetworkShareData share;
    EXPECT_EQ(share.usernameLengthRestrictions().maximum, 255u);
    EXPECT_EQ(share.passwordLengthRestrictions().minimum, 1u);
}

// Certificate validation of the management console

struct CertificateCase
{
    // Host name read into the console before validation is checked.
    const char *hostname;
    // Value for the local child. When true, validation is refused whatever the host name.
    bool local;
    // Whether validation may stay on, both as allowRemoteCertificateValidation reports it and as
    // fixUp leaves the flag.
    bool allowed;
};

// Prints the host name and the local flag, which are what tell the cases apart.
void PrintTo(const CertificateCase &c, std::ostream *out)
{
    *out << '"' << c.hostname << "\" local=" << c.local;
}

class CertificateValidation : public ::testing::TestWithParam<CertificateCase>
{};

// Reads validation as true along with the host name and local flag. The check asks first whether
// validation is allowed, then whether fixUp cleared it only where it is not.
TEST_P(CertificateValidation, IsSwitchedOffAtFixUpWhereNotAllowed)
{
    const CertificateCase &c = GetParam();
    MCData mc;
    readInto(mc, std::string("<mc><hostname>") + c.hostname + "</hostname><local>" + (c.local ? "true" : "false")
                     + "</local><validate_remote_certificate>true</validate_remote_certificate></mc>");
    EXPECT_EQ(mc.allowRemoteCertificateValidation(), c.allowed);
    mc.fixUp();
    EXPECT_EQ(mc.validate_remote_certificate.get(), c.allowed);
}

// registerCallbacks makes each set of hostname or local recheck validation at once. The count
// shows exactly one change where validation is refused. Once validation is false, the later set of
// local does not change it again.
TEST_P(CertificateValidation, IsSwitchedOffAtOnceWhenTheConsoleChanges)
{
    const CertificateCase &c = GetParam();
    MCData mc;
    mc.registerCallbacks();
    mc.validate_remote_certificate.set(true);
    int validationChanges = 0;
    mc.validate_remote_certificate.addListener([&] { ++validationChanges; });
    mc.hostname.set(c.hostname);
    mc.local.set(c.local);
    EXPECT_EQ(mc.validate_remote_certificate.get(), c.allowed);
    EXPECT_EQ(validationChanges, c.allowed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CertificateValidation,
    ::testing::Values(CertificateCase{"mc.lab.example", false, true}, CertificateCase{"mc.lab.example", true, false},
                      CertificateCase{"localhost", false, false}, CertificateCase{"LOCALHOST", false, true},
                      CertificateCase{"192.168.1.10", false, false}, CertificateCase{"10.0.0.1", false, false},
                      CertificateCase{"::1", false, true}, CertificateCase{"fd00::15", false, true},
                      CertificateCase{"192.168.1.300", false, true}, CertificateCase{"", false, true}));

// Without registerCallbacks, setting the host name leaves validation on. Only fixUp turns it off.
TEST(CertificateValidation, WithoutListenersOnlyTheFixUpRepairs)
{
    MCData mc;
    mc.validate_remote_certificate.set(true);
    mc.hostname.set("localhost");
    EXPECT_TRUE(mc.validate_remote_certificate.get());
    mc.fixUp();
    EXPECT_FALSE(mc.validate_remote_certificate.get());
}

// The refused host name clears validation through the callback. Once the host name changes to an
// accepted one, validation can be set on again and stays on.
TEST(CertificateValidation, MayBeSwitchedOnAgainForAProperHostName)
{
    MCData mc;
    mc.registerCallbacks();
    mc.hostname.set("127.0.0.1");
    mc.hostname.set("mc.lab.example");
    mc.validate_remote_certificate.set(true);
    EXPECT_TRUE(mc.validate_remote_certificate.get());
}

// Protocol lists

struct ProtocolCase
{
    // Label printed as the case name and in failures.
    const char *label;
    // Picks NetworkShareData when true and NetworkSecurityData otherwise.
    bool share;
    // Document version applied before fixUp. It decides whether tls counts as a known protocol.
    const char *version;
    // Protocol elements placed inside the protocols array.
    std::string items;
    // Keys expected after fixUp, in their original order, with unknown keys removed.
    std::vector<std::string> protocols;
    // Index of the selected entry within protocols, or nullopt when the list is empty.
    std::optional<unsigned char> selected;
};

void PrintTo(const ProtocolCase &c, std::ostream *out)
{
    *out << c.label;
}

class ProtocolRepairs : public ::testing::TestWithParam<ProtocolCase>
{};

// The version is set after reading and before fixUp because fixUp filters by it. Setting it later
// would leave tls in place at 4.8.0.
template <typename Section>
StringOptions protocolsAfterFixUp(const std::string &tag, const ProtocolCase &c)
{
    Section section;
    readInto(section,
             "<" + tag + "><protocols type=\"array\" key=\"protocol\">" + c.items + "</protocols></" + tag + ">");
    section.setVersion(parseXmlVersion(c.version));
    section.fixUp();
    return section.protocols;
}

// Checks the surviving keys and the selected index separately, so a case can fail on either one
// alone.
TEST_P(ProtocolRepairs, KeepOnlyKnownProtocolsWithOneSelected)
{
    const ProtocolCase &c = GetParam();
    const StringOptions protocols = c.share ? protocolsAfterFixUp<NetworkShareData>("network_share", c)
                                            : protocolsAfterFixUp<NetworkSecurityData>("network_security", c);
    EXPECT_EQ(protocols.items, c.protocols) << c.label;
    EXPECT_EQ(protocols.selected, c.selected) << c.label;
}

const std::string peap = "<protocol>peap</protocol>";
const std::string tls = "<protocol>tls</protocol>";
const std::string ttls = "<protocol>ttls</protocol>";
const std::string peapSelected = "<protocol selected=\"true\">peap</protocol>";
const std::string tlsSelected = "<protocol selected=\"true\">tls</protocol>";
const std::string ttlsSelected = "<protocol selected=\"true\">ttls</protocol>";

// tls is known from 4.9.0, so at 4.8.0 it is dropped and the selection falls to peap at 0,
// whatever the order. Removing an unknown entry before the selected one shifts the index: ttls,
// peap, tls* gives 1 rather than 2. A dropped selected entry passes the selection to the entry
// before it, or to index 0 when none is left before it. With no selection the first entry is
// taken, and a later selected entry wins.
INSTANTIATE_TEST_SUITE_P(
    Table, ProtocolRepairs,
    ::testing::Values(
        ProtocolCase{"[peap, tls*] at 4.9.0 stays", false, "4.9.0", peap + tlsSelected, {"peap", "tls"}, 1},
        ProtocolCase{"[peap, tls*] at 4.8.0 gives [peap*]", false, "4.8.0", peap + tlsSelected, {"peap"}, 0},
        ProtocolCase{"[tls*, peap] at 4.8.0 gives [peap*]", false, "4.8.0", tlsSelected + peap, {"peap"}, 0},
        ProtocolCase{"nothing selected: the first is", false, "4.10", tls + peap, {"tls", "peap"}, 0},
        ProtocolCase{"an empty list stays empty and unselected", false, "4.10", "", {}, std::nullopt},
        ProtocolCase{"a selection behind an unknown key moves down",
                     false,
                     "4.10",
                     ttls + peap + tlsSelected,
                     {"peap", "tls"},
                     1},
        ProtocolCase{
            "a selection before an unknown key stays", false, "4.10", peapSelected + ttls + tls, {"peap", "tls"}, 0},
        ProtocolCase{"an unknown selected key hands over to the entry before it",
                     false,
                     "4.10",
                     peap + tls + ttlsSelected,
                     {"peap", "tls"},
                     1},
        ProtocolCase{"only unknown keys leave nothing", false, "4.10", ttlsSelected + ttls, {}, std::nullopt},
        ProtocolCase{"a later selected item wins", false, "4.10", peapSelected + tlsSelected, {"peap", "tls"}, 1},
        ProtocolCase{"the share knows only smb",
                     true,
                     "4.10",
                     "<protocol>nfs</protocol><protocol>peap</protocol><protocol selected=\"true\">smb</protocol>",
                     {"smb"},
                     0}));

// Each map pairs a stored key with the label shown for it. The share's only key is its own label.
TEST(ProtocolMaps, GiveTheLabelsTheEditorShows)
{
    const NetworkSecurityData security;
    EXPECT_EQ(security.availableProtocols(),
              (NetworkProtocolsData::ProtocolMap{{"peap", "PEAPv0/EAP-MSCHAPv2"}, {"tls", "EAP-TLS"}}));
    const NetworkShareData share;
    EXPECT_EQ(share.availableProtocols(), (NetworkProtocolsData::ProtocolMap{{"smb", "smb"}}));
}

// fixUp recomputes the available protocols for the current version. Lowering the version removes
// tls, and raising it again brings tls back.
TEST(ProtocolMaps, FollowTheDocumentVersionBothWays)
{
    NetworkSecurityData security;
    security.setVersion(parseXmlVersion("4.8.0"));
    security.fixUp();
    EXPECT_EQ(security.availableProtocols().count("tls"), 0u);
    security.setVersion(parseXmlVersion("4.9.0"));
    security.fixUp();
    EXPECT_EQ(security.availableProtocols().count("tls"), 1u);
}

// Wireless keys

struct WirelessKeyCase
{
    // Name read into key_mgmt; matched case-sensitively.
    const char *keyManagement;
    // Password read in. Its byte length decides whether it fits the key management.
    std::string key;
    // Value of the encrypted attribute. Encrypted keys are not length-checked.
    bool encrypted;
    // Key management expected after fixUp. A key that does not fit turns it into WKET_NONE.
    WirelessKeyEncryptionType keyManagementAfter;
    // Whether the key survives. When false, the password is expected to be empty.
    bool keyKept;
};

// Prints the key's length rather than the key, since only the length matters to the rules.
void PrintTo(const WirelessKeyCase &c, std::ostream *out)
{
    *out << c.keyManagement << " with " << c.key.size() << (c.encrypted ? " encrypted" : " plain") << " bytes";
}

class WirelessKeys : public ::testing::TestWithParam<WirelessKeyCase>
{};

// Callbacks are registered before fixUp, the same order a live section would use. The last check
// shows the encrypted flag survives even when the key is emptied.
TEST_P(WirelessKeys, FitTheirKeyManagementOrAreDropped)
{
    const WirelessKeyCase &c = GetParam();
    WirelessData wireless;
    readInto(wireless, std::string("<wireless><password encrypted=\"") + (c.encrypted ? "true" : "false") + "\">"
                           + c.key + "</password><key_mgmt>" + c.keyManagement + "</key_mgmt></wireless>");
    wireless.registerCallbacks();
    wireless.fixUp();
    EXPECT_EQ(wireless.key_mgmt.get(), c.keyManagementAfter);
    EXPECT_EQ(wireless.password.value.get(), c.keyKept ? c.key : std::string());
    EXPECT_EQ(wireless.password.encrypted, c.encrypted);
}

// Key of the given length. Its content is irrelevant because the rules only measure bytes.
std::string key(std::size_t length)
{
    return std::string(length, 'k');
}

// Plain WEP keys of 5, 13, 16 and 29 bytes are kept. A 10-byte or empty plain key switches to NONE
// and is emptied. An encrypted 10-byte key is kept because it is not measured.
INSTANTIATE_TEST_SUITE_P(WEP, WirelessKeys,
                         ::testing::Values(WirelessKeyCase{"WEP", key(5), false, WKET_WEP, true},
                                           WirelessKeyCase{"WEP", key(13), false, WKET_WEP, true},
                                           WirelessKeyCase{"WEP", key(16), false, WKET_WEP, true},
                                           WirelessKeyCase{"WEP", key(29), false, WKET_WEP, true},
                                           WirelessKeyCase{"WEP", key(10), false, WKET_NONE, false},
                                           WirelessKeyCase{"WEP", "", false, WKET_NONE, false},
                                           WirelessKeyCase{"WEP", key(10), true, WKET_WEP, true}));

// Plain WPA keys must be 8..63 bytes, and an empty key is kept for both PSK and EAP. Bytes, not
// characters, count: äääa is 7 bytes and goes, ääää is 8 and stays. An encrypted 64-byte key is
// kept.
INSTANTIATE_TEST_SUITE_P(WPA, WirelessKeys,
                         ::testing::Values(WirelessKeyCase{"WPA-PSK", "", false, WKET_WPAPSK, true},
                                           WirelessKeyCase{"WPA-PSK", key(7), false, WKET_NONE, false},
                                           WirelessKeyCase{"WPA-PSK", key(8), false, WKET_WPAPSK, true},
                                           WirelessKeyCase{"WPA-PSK", key(63), false, WKET_WPAPSK, true},
                                           WirelessKeyCase{"WPA-PSK", key(64), false, WKET_NONE, false},
                                           WirelessKeyCase{"WPA-PSK", "äääa", false, WKET_NONE, false},
                                           WirelessKeyCase{"WPA-PSK", "ääää", false, WKET_WPAPSK, true},
                                           WirelessKeyCase{"WPA-EAP", "", false, WKET_WPAEAP, true},
                                           WirelessKeyCase{"WPA-EAP", key(7), false, WKET_NONE, false},
                                           WirelessKeyCase{"WPA-EAP", key(63), false, WKET_WPAEAP, true},
                                           WirelessKeyCase{"WPA-EAP", key(64), true, WKET_WPAEAP, true}));

// NONE keeps only an empty key. Any key is emptied, even an encrypted one, while its encrypted
// flag stays set.
INSTANTIATE_TEST_SUITE_P(NONE, WirelessKeys,
                         ::testing::Values(WirelessKeyCase{"NONE", "", false, WKET_NONE, true},
                                           WirelessKeyCase{"NONE", key(8), false, WKET_NONE, false},
                                           WirelessKeyCase{"NONE", key(8), true, WKET_NONE, false}));

// With callbacks registered, switching between key schemes keeps the key. Switching to NONE
// empties it at once in a single change and leaves the encrypted flag set.
TEST(WirelessKeys, SwitchingKeyManagementOffDropsTheKeyAtOnce)
{
    WirelessData wireless;
    readInto(wireless, "<wireless><password encrypted=\"true\">K</password><key_mgmt>WEP</key_mgmt></wireless>");
    wireless.registerCallbacks();
    int keyChanges = 0;
    wireless.password.value.addListener([&] { ++keyChanges; });
    wireless.key_mgmt.set(WKET_WPAPSK);
    EXPECT_EQ(wireless.password.value.get(), "K");
    wireless.key_mgmt.set(WKET_NONE);
    EXPECT_EQ(wireless.password.value.get(), "");
    EXPECT_TRUE(wireless.password.encrypted);
    EXPECT_EQ(keyChanges, 1);
}

// key_mgmt is forced by a cast to 7. fixUp turns it into WKET_NONE and empties a plain 13-byte
// key, a length that WEP would keep.
TEST(WirelessKeys, AKeyManagementWithoutANameKeepsNoKey)
{
    WirelessData wireless;
    wireless.key_mgmt.set(static_cast<WirelessKeyEncryptionType>(7));
    wireless.password.setPlainValue(key(13));
    wireless.fixUp();
    EXPECT_EQ(wireless.key_mgmt.get(), WKET_NONE);
    EXPECT_EQ(wireless.password.value.get(), "");
}

struct SsidCase
{
    // SSID element inserted after enabled; an empty string means no ssid child at all.
    const char *ssid;
    // Whether enabled is still true after fixUp.
    bool enabled;
};

// Prints the inserted XML, so an absent ssid shows as an empty name.
void PrintTo(const SsidCase &c, std::ostream *out)
{
    *out << c.ssid;
}

class WirelessSsid : public ::testing::TestWithParam<SsidCase>
{};

// fixUp keeps the section enabled only with a non-empty ssid, whether or not it is encrypted. A
// missing or empty ssid turns enabled off.
TEST_P(WirelessSsid, IsNeededToStayEnabled)
{
    WirelessData wireless;
    readInto(wireless, std::string("<wireless><enabled>true</enabled>") + GetParam().ssid + "</wireless>");
    wireless.fixUp();
    EXPECT_EQ(wireless.enabled.get(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Table, WirelessSsid,
                         ::testing::Values(SsidCase{"", false}, SsidCase{"<ssid encrypted=\"true\"></ssid>", false},
                                           SsidCase{"<ssid>lab</ssid>", true},
                                           SsidCase{"<ssid encrypted=\"true\">SEALED</ssid>", true}));

} // namespace
