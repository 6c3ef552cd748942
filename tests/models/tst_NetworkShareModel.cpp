#include "NetworkShareModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::NetworkShareModel;
using orvik::image_preferences::NetworkShareData;
using Log = QStringList;

struct TextSetterCase
{
    const char *name;
    void (NetworkShareModel::*set)(const QString &);
    std::string NetworkShareData::*field;
    const char *signal;
};

class NetworkShareText : public ::testing::TestWithParam<TextSetterCase>
{};

TEST_P(NetworkShareText, StoresANewTextAndAnnouncesItAndARepeatIsSilent)
{
    NetworkShareData section;
    NetworkShareModel model(&section);
    SignalLog log(&model);

    const QString text = QStringLiteral("/reports/erasure – Prüfung");
    (model.*GetParam().set)(text);
    EXPECT_EQ(section.*GetParam().field, text.toStdString());
    EXPECT_EQ(log.take(), Log{QStringLiteral("%1(%2)").arg(QLatin1String(GetParam().signal), text)});

    (model.*GetParam().set)(text);
    EXPECT_EQ(log.take(), Log{});
}

INSTANTIATE_TEST_SUITE_P(Fields, NetworkShareText,
                         ::testing::Values(TextSetterCase{"domain", &NetworkShareModel::setDomain,
                                                          &NetworkShareData::domain, "domainChanged"},
                                           TextSetterCase{"hostname", &NetworkShareModel::setHostname,
                                                          &NetworkShareData::hostname, "hostnameChanged"},
                                           TextSetterCase{"path", &NetworkShareModel::setPath, &NetworkShareData::path,
                                                          "pathChanged"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NetworkShareProtocols, ShowLabelsOfKnownKeysAndOtherKeysAsTheyAreWhileTheChoiceStaysTheKey)
{
    NetworkShareData section;
    section.protocols.items = {"smb", "nfs"};
    section.protocols.selected = 0;
    NetworkShareModel model(&section);

    EXPECT_EQ(model.protocols()->options(), (QStringList{"smb", "nfs"}));
    EXPECT_EQ(model.protocols()->selectedEntry(), "smb");
}

TEST(NetworkShareLimits, CredentialsMayHoldUpTo255Characters)
{
    NetworkShareData section;
    NetworkShareModel model(&section);

    EXPECT_EQ(model.maxUsernameLength(), 255u);
    EXPECT_EQ(model.maxPasswordLength(), 255u);
}

TEST(NetworkShareNotify, AnnouncesTheTextsThenProtocolsAndCredentials)
{
    NetworkShareData section;
    section.domain = "KELMORA";
    section.hostname = "nas.lab.example";
    section.path = "/reports";
    section.protocols.items = {"smb"};
    section.protocols.selected = 0;
    section.password.value.set("cipher");
    section.password.encrypted = true;
    NetworkShareModel model(&section);
    SignalLog log(&model);
    SignalLog protocolLog(model.protocols());
    SignalLog passwordLog(model.password());

    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"domainChanged(KELMORA)", "hostnameChanged(nas.lab.example)", "pathChanged(/reports)"}));
    EXPECT_EQ(protocolLog.take(), (Log{"optionsChanged([smb])", "selectedIdChanged(0)", "selectedEntryChanged(smb)"}));
    EXPECT_EQ(passwordLog.take(), (Log{"textChanged()", "encryptedChanged(true)"}));
}

TEST(NetworkShareBind, ProtocolsAndCredentialsFollowTheNewSection)
{
    NetworkShareData first;
    NetworkShareData second;
    second.protocols.items = {"smb"};
    second.protocols.selected = 0;
    NetworkShareModel model(&first);
    model.bind(&second);

    EXPECT_EQ(model.protocols()->options(), QStringList{"smb"});
    model.username()->setText(QStringLiteral("share-user"));
    EXPECT_EQ(second.username.value.get(), "share-user");
    EXPECT_EQ(first.username.value.get(), "");
}

} // namespace
