#include "McModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::McModel;
using orvik::image_preferences::MCData;
using Log = QStringList;

// A section as a loaded document holds it: its own rules registered, an
// external server on port 8080 and the user "operator".
struct LoadedSection
{
    LoadedSection()
    {
        section.hostname.set("old.example");
        section.port = 8080;
        section.timeout = 120;
        section.username.value.set("operator");
        section.registerCallbacks();
    }

    MCData section;
};

struct HostnameCase
{
    const char *text;
    const char *hostname;
    const char *port;
    const char *username;
    Log signalsEmitted;
};

class McHostname : public ::testing::TestWithParam<HostnameCase>
{};

TEST_P(McHostname, TakesTheHostAndMovesAFittingPortAndUserToTheirFields)
{
    LoadedSection loaded;
    McModel model(&loaded.section);
    SignalLog log(&model);

    model.setHostname(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(model.hostname(), GetParam().hostname);
    EXPECT_EQ(model.port(), GetParam().port);
    EXPECT_EQ(model.username()->text(), GetParam().username);
    EXPECT_EQ(log.take(), GetParam().signalsEmitted);
}

const QString user64(64, QLatin1Char('u'));
const QString user65(65, QLatin1Char('u'));

INSTANTIATE_TEST_SUITE_P(
    Texts, McHostname,
    ::testing::Values(
        HostnameCase{
            "https://admin@server1:8443/x",
            "server1",
            "8443",
            "admin",
            {"hostnameChanged(server1)", "allowRemoteCertificateValidationChanged(true)", "portChanged(8443)"}},
        HostnameCase{"http://admin:secret@server1/path?q=1#top",
                     "server1",
                     "8080",
                     "admin",
                     {"hostnameChanged(server1)", "allowRemoteCertificateValidationChanged(true)"}},
        // Out of range: the port stays while the host is taken.
        HostnameCase{"server2:99999",
                     "server2",
                     "8080",
                     "operator",
                     {"hostnameChanged(server2)", "allowRemoteCertificateValidationChanged(true)"}},
        HostnameCase{"server2:0",
                     "server2",
                     "8080",
                     "operator",
                     {"hostnameChanged(server2)", "allowRemoteCertificateValidationChanged(true)"}},
        // User names outside 3..64 characters stay out of the user field.
        HostnameCase{"ab@server3",
                     "server3",
                     "8080",
                     "operator",
                     {"hostnameChanged(server3)", "allowRemoteCertificateValidationChanged(true)"}},
        HostnameCase{"abc@server3",
                     "server3",
                     "8080",
                     "abc",
                     {"hostnameChanged(server3)", "allowRemoteCertificateValidationChanged(true)"}},
        HostnameCase{
            "192.168.1.10:443",
            "192.168.1.10",
            "443",
            "operator",
            {"hostnameChanged(192.168.1.10)", "allowRemoteCertificateValidationChanged(false)", "portChanged(443)"}},
        // The stored host is shown again, so a field that held a whole URL
        // shows the host alone.
        HostnameCase{"https://old.example", "old.example", "8080", "operator", {"hostnameChanged(old.example)"}},
        HostnameCase{
            "   ", "", "8080", "operator", {"hostnameChanged()", "allowRemoteCertificateValidationChanged(true)"}},
        // Text that is neither a host nor a URL used to clear the host name.
        HostnameCase{"bad host!", "old.example", "8080", "operator", {"hostnameChanged(old.example)"}},
        HostnameCase{"-server", "old.example", "8080", "operator", {"hostnameChanged(old.example)"}},
        HostnameCase{"ftp://server", "old.example", "8080", "operator", {"hostnameChanged(old.example)"}}));

TEST(McHostnameUser, AUserOfTheMaximumLengthIsTakenAndOneCharacterMoreIsNot)
{
    LoadedSection loaded;
    McModel model(&loaded.section);

    model.setHostname(user65 + QStringLiteral("@server"));
    EXPECT_EQ(model.username()->text(), "operator");
    model.setHostname(user64 + QStringLiteral("@server"));
    EXPECT_EQ(model.username()->text(), user64);
}

TEST(McHostnameUser, AUserReplacesAnEncryptedOneAndClearsItsFlag)
{
    LoadedSection loaded;
    loaded.section.username.encrypted = true;
    McModel model(&loaded.section);
    SignalLog userLog(model.username());

    model.setHostname(QStringLiteral("admin@server"));
    EXPECT_FALSE(loaded.section.username.encrypted);
    EXPECT_EQ(loaded.section.username.value.get(), "admin");
    EXPECT_EQ(userLog.take().mid(0, 2), (Log{"textChanged(admin)", "encryptedChanged(false)"}));
}

TEST(McHostnameUser, TheStoredCiphertextTypedAsUserAnnouncesThePlainValue)
{
    LoadedSection loaded;
    loaded.section.username.encrypted = true;
    McModel model(&loaded.section);
    SignalLog userLog(model.username());

    model.setHostname(QStringLiteral("operator@server"));
    EXPECT_FALSE(loaded.section.username.encrypted);
    EXPECT_EQ(userLog.take(), (Log{"textChanged(operator)", "encryptedChanged(false)"}));
}

struct PortCase
{
    const char *text;
    std::optional<std::uint32_t> stored;
    const char *shown;
};

class McPort : public ::testing::TestWithParam<PortCase>
{};

TEST_P(McPort, ClampsANumberUnsetsForNothingAndKeepsTheStoredPortForOtherText)
{
    LoadedSection loaded;
    McModel model(&loaded.section);
    SignalLog log(&model);

    model.setPort(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(loaded.section.port, GetParam().stored);
    EXPECT_EQ(log.take(), Log{QStringLiteral("portChanged(%1)").arg(QLatin1String(GetParam().shown))});
}

INSTANTIATE_TEST_SUITE_P(Texts, McPort,
                         ::testing::Values(PortCase{"", std::nullopt, ""}, PortCase{"0", 1, "1"},
                                           PortCase{"99999", 65535, "65535"}, PortCase{"abc", 8080, "8080"},
                                           PortCase{"443", 443, "443"}, PortCase{"8080", 8080, "8080"},
                                           PortCase{"-5", 1, "1"}));

TEST(McPort, ResetShowsTheStoredPortAgain)
{
    LoadedSection loaded;
    McModel model(&loaded.section);
    SignalLog log(&model);

    model.resetPort();
    model.resetTimeout();
    EXPECT_EQ(log.take(), (Log{"portChanged(8080)", "timeoutChanged(120)"}));
}

struct TimeoutCase
{
    unsigned int written;
    std::uint32_t stored;
};

class McTimeout : public ::testing::TestWithParam<TimeoutCase>
{};

TEST_P(McTimeout, IsClampedInto20To600AndAlwaysShown)
{
    LoadedSection loaded;
    McModel model(&loaded.section);
    SignalLog log(&model);

    model.setTimeout(GetParam().written);
    EXPECT_EQ(loaded.section.timeout, GetParam().stored);
    EXPECT_EQ(log.take(), Log{QStringLiteral("timeoutChanged(%1)").arg(GetParam().stored)});
}

INSTANTIATE_TEST_SUITE_P(Seconds, McTimeout,
                         ::testing::Values(TimeoutCase{5, 20}, TimeoutCase{19, 20}, TimeoutCase{20, 20},
                                           TimeoutCase{120, 120}, TimeoutCase{600, 600}, TimeoutCase{601, 600},
                                           TimeoutCase{1000, 600}));

TEST(McLimits, CredentialsPortAndTimeoutPublishTheirRanges)
{
    MCData section;
    McModel model(&section);

    EXPECT_EQ(std::make_pair(model.minUsernameLength(), model.maxUsernameLength()), std::make_pair(3u, 64u));
    EXPECT_EQ(std::make_pair(model.minPasswordLength(), model.maxPasswordLength()), std::make_pair(6u, 64u));
    EXPECT_EQ(std::make_pair(model.minPort(), model.maxPort()), std::make_pair(1u, 65535u));
    EXPECT_EQ(std::make_pair(model.minTimeout(), model.maxTimeout()), std::make_pair(20u, 600u));
}

TEST(McCertificate, EmbeddedSwitchesValidationOffBeforeTheModeIsAnnounced)
{
    LoadedSection loaded;
    loaded.section.validate_remote_certificate.set(true);
    McModel model(&loaded.section);
    SignalLog log(&model);

    model.setLocal(true);
    EXPECT_FALSE(loaded.section.validate_remote_certificate.get());
    EXPECT_EQ(log.take(), (Log{"validateRemoteCertificateChanged(false)", "localChanged(true)",
                               "allowRemoteCertificateValidationChanged(false)"}));
    EXPECT_FALSE(model.allowRemoteCertificateValidation());
}

TEST(McCertificate, AnExternalHostNameKeepsValidationAndARepeatedValueIsSilent)
{
    LoadedSection loaded;
    McModel model(&loaded.section);
    SignalLog log(&model);

    model.setValidateRemoteCertificate(true);
    model.setValidateRemoteCertificate(true);
    model.setLocal(false);
    EXPECT_TRUE(model.validateRemoteCertificate());
    EXPECT_TRUE(model.allowRemoteCertificateValidation());
    EXPECT_EQ(log.take(), Log{"validateRemoteCertificateChanged(true)"});
}

TEST(McNotify, AnnouncesEveryPropertyThenTheCredentials)
{
    LoadedSection loaded;
    McModel model(&loaded.section);
    SignalLog log(&model);
    SignalLog userLog(model.username());
    SignalLog passwordLog(model.password());

    model.notifyAll();
    EXPECT_EQ(log.take(),
              (Log{"hostnameChanged(old.example)", "portChanged(8080)", "timeoutChanged(120)", "localChanged(false)",
                   "validateRemoteCertificateChanged(false)", "allowRemoteCertificateValidationChanged(true)"}));
    EXPECT_EQ(userLog.take(), (Log{"textChanged(operator)", "encryptedChanged(false)"}));
    EXPECT_EQ(passwordLog.take(), (Log{"textChanged()", "encryptedChanged(false)"}));
}

TEST(McBind, TheNewSectionAndItsCredentialsAnswerAndTheOldOnesAreSilent)
{
    LoadedSection first;
    LoadedSection second;
    McModel model(&first.section);
    model.bind(&second.section);
    SignalLog log(&model);
    SignalLog userLog(model.username());

    first.section.hostname.set("first.example");
    first.section.username.value.set("first");
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(userLog.take(), Log{});

    second.section.local.set(true);
    model.username()->setText(QStringLiteral("second"));
    EXPECT_EQ(second.section.username.value.get(), "second");
    EXPECT_EQ(log.take(), (Log{"localChanged(true)", "allowRemoteCertificateValidationChanged(false)"}));
    EXPECT_EQ(userLog.take(), (Log{"textChanged(second)", "encryptedChanged(false)"}));
}

} // namespace
