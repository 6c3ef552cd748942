// CA and user certificates made with the openssl command, uploaded, exported,
// removed and carried through xorriso images; the saved container is read back
// with GNU tar.
#include "CertificateExchange.h"
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "Model.h"
#include "SectionKey.h"
#include "SectionMarkers.h"
#include "SignalLog.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace controllertest;
using orvik::image_configuration::CertificateExchange;
using orvik::image_configuration::Model;
using testsupport::readFile;
using testsupport::runCommand;
using testsupport::shellQuote;
using testsupport::writeFile;

namespace {

// Certificate files made once for the whole program.
class CertificateFiles
{
public:
    // The constructor makes every input the upload tests use, in one temporary folder. openssl
    // writes a self-signed CA as PEM and DER, and a PEM with the CA and its key. It also writes
    // the same PEM with the key encrypted, and PKCS#12 bundles in the default and the -legacy
    // encryption. EXPECT_EQ reports a failed run without stopping the constructor.
    CertificateFiles()
    {
        // The folder path is quoted once because every command below first changes into it and
        // names its outputs relative to it.
        const std::string d = shellQuote(dir.path());
        const auto made = runCommand(
            "cd " + d
            + " && openssl req -x509 -newkey rsa:2048 -nodes -keyout u.key -out ca.pem -days 2 -subj /CN=ca 2>/dev/null"
              " && openssl x509 -in ca.pem -outform DER -out ca.der"
              " && cat ca.pem u.key > user.pem"
              " && openssl pkey -in u.key -aes256 -passout pass:secret -out u.enc"
              " && cat ca.pem u.enc > encrypted.pem"
              " && openssl pkcs12 -export -in ca.pem -inkey u.key -out modern.pfx -passout pass:secret"
              " && openssl pkcs12 -export -legacy -in ca.pem -inkey u.key -out legacy.pfx -passout pass:secret");
        EXPECT_EQ(made.exitCode, 0) << "openssl could not make the certificates";
        const std::string pem = readFile(dir.file("ca.pem"));
        // exact.pem is the CA padded with newlines to exactly 10000 bytes, and over.pem to 10001,
        // so the two sit on either side of the size limit. If ca.pem were 1200 bytes, exact.pem
        // would get 8800 newlines and over.pem 8801.
        writeFile(dir.file("exact.pem"), pem + std::string(10000 - pem.size(), '\n'));
        writeFile(dir.file("over.pem"), pem + std::string(10001 - pem.size(), '\n'));
        // marker.pem is a valid certificate followed by the start marker of the preferences
        // section, so only the marker can be the reason for its refusal.
        writeFile(dir.file("marker.pem"), pem + orvik::sectionMarkers().at(orvik::PREFERENCES).start + "\n");
        // Random bytes do not pack: a valid file that the container cannot take.
        runCommand("cd " + d
                   + " && head -c 6000 /dev/urandom > noise && cat user.pem noise > bulky.pem"
                     " && head -c 9000 /dev/urandom > huge.pem");
    }

    // The path of a made file, by name inside the shared folder.
    std::string path(const std::string &name) const { return dir.file(name); }

private:
    testsupport::TempDir dir;
};

// The function-local static makes the certificates on the first call and reuses them for every
// later test in the program.
const CertificateFiles &files()
{
    static const CertificateFiles made;
    return made;
}

QUrl url(const std::string &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Copies the characters into the byte form the static format checks take.
std::vector<std::uint8_t> bytesOf(const std::string &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The names GNU tar lists in the saved image's flex container.
QStringList containerEntries(const std::string &imagePath, const std::string &folder)
{
    // Reads the whole saved image to find the container by a fixed marker line, with the
    // container's size on the line after it.
    const std::string image = readFile(imagePath);
    const std::string marker = "d19a773bbd2f5516c3c39b9b70bb925f8654058e56ad8c00c62381926732ea6e\n";
    const std::size_t start = image.find(marker);
    EXPECT_NE(start, std::string::npos);
    const std::size_t sizeStart = start + marker.size();
    // The size text runs from just after the marker to the next newline; std::stoul reads it as a
    // decimal number.
    const std::size_t size = std::stoul(image.substr(sizeStart, image.find('\n', sizeStart) - sizeStart));
    // The gzip tar payload is size bytes starting 256 bytes past the marker's start, written to a
    // file so tar can list it.
    writeFile(folder + "/payload.tar.gz", image.substr(start + 256, size));
    // With -tzvf each line is a verbose listing whose last space-separated field is the entry
    // name, which the loop keeps.
    const auto listing = runCommand("tar -tzvf " + shellQuote(folder + "/payload.tar.gz"));
    EXPECT_EQ(listing.exitCode, 0);
    QStringList names;
    for (const QString &line : qs(listing.output).split('\n', Qt::SkipEmptyParts))
        names.append(line.section(' ', -1));
    return names;
}

class CertificateExchangeTest : public ::testing::Test
{
protected:
    // files() is called so the certificates exist before the test body. The image enables network
    // security with a certificate and tls selected, and the model loads it. The log is then
    // drained so each test sees only its own signals.
    void SetUp() override
    {
        files();
        const std::string sections = "<network_security><enabled>true</enabled><certificate>true</certificate>"
                                     "<protocols type=\"array\" key=\"protocol\"><protocol>peap</protocol>"
                                     "<protocol selected=\"true\">tls</protocol></protocols></network_security>";
        ImageContent content(preferencesXml("4.10", {}, sections));
        // Room for the largest file the fixed limit allows, with its name.
        content.networkCertificateRoom = 12000;
        // The image starts with ca.pem as its network certificate and user.p12 as its user
        // certificate, as the refusal checks below expect.
        imagePath = makeImage(dir.path(), content);
        model.load(url(imagePath));
        finishImageTask(model);
        ASSERT_TRUE(model.hasImage());
        log.take();
    }

    // Drains the log and returns the messages recorded since the last take.
    QStringList take() { return messages(log.take()); }

    // Save and load both run as image tasks, so each is finished before the next step. Reloading
    // makes the later checks read what the file on disk holds, not the model's unsaved state.
    void saveAndReload()
    {
        model.save();
        finishImageTask(model);
        model.load(url(imagePath));
        finishImageTask(model);
        log.take();
    }

    testsupport::TempDir dir;
    std::string imagePath;
    Model model;
    // Declared after model, so the log is built after the model it watches and destroyed before
    // it.
    SignalLog log{&model};
};

// The exact error text for a refused upload: the path, then the reason in parentheses.
QString loadFailure(const std::string &path, const char *reason)
{
    return "errorMessageRequested(Failed to load network certificate from " + qs(path) + " (" + reason + "))";
}

QString loaded(const std::string &path)
{
    return "successMessageRequested(Successfully loaded a network certificate from " + qs(path) + ")";
}

struct UploadCase
{
    const char *file;
    // A null refusal means the upload must be accepted; otherwise it is the reason the error
    // message must carry.
    const char *refusal; // nullptr: taken
};

class NetworkCertificateUpload : public CertificateExchangeTest, public ::testing::WithParamInterface<UploadCase>
{};

// A refusal must leave the image's own certificate name in place. An acceptance must switch the
// name to the uploaded file's.
TEST_P(NetworkCertificateUpload, TakesPemCertificatesUpTo10000BytesWithoutMarkers)
{
    const std::string path = files().path(GetParam().file);
    model.uploadNetworkSecurityCertificate(url(path));
    if (GetParam().refusal) {
        EXPECT_EQ(take(), QStringList{loadFailure(path, GetParam().refusal)});
        EXPECT_EQ(model.networkSecurityCertificateFileName(), "ca.pem") << "the image's certificate stays";
        return;
    }
    EXPECT_EQ(take(), QStringList{loaded(path)});
    EXPECT_EQ(model.networkSecurityCertificateFileName(), qs(GetParam().file));
}

// PEM files up to exactly 10000 bytes are taken, with or without a key. DER and PKCS#12 are
// refused as unsupported formats, and a PEM holding a section marker is refused for that reason.
INSTANTIATE_TEST_SUITE_P(Files, NetworkCertificateUpload,
                         ::testing::Values(UploadCase{"ca.pem", nullptr}, UploadCase{"exact.pem", nullptr},
                                           UploadCase{"user.pem", nullptr},
                                           UploadCase{"ca.der", "unsupported certificate format"},
                                           UploadCase{"modern.pfx", "unsupported certificate format"},
                                           UploadCase{"marker.pem", "it contains a section marker of the image"}));

// over.pem is refused by its size alone, with a message that gives the byte count instead of the
// path and reason.
TEST_F(CertificateExchangeTest, ACaFileOf10001BytesIsRefusedBeforeItIsRead)
{
    model.uploadNetworkSecurityCertificate(url(files().path("over.pem")));
    EXPECT_EQ(take(), QStringList{"errorMessageRequested(Invalid network certificate file size (10001 bytes)! "
                                  "No more than 10000 bytes are expected.)"});
    EXPECT_EQ(model.networkSecurityCertificateFileName(), "ca.pem");
}

class UserCertificateUpload : public CertificateExchangeTest, public ::testing::WithParamInterface<UploadCase>
{};

// A user certificate needs its key. PEM with a plain or an encrypted key and both PKCS#12
// encryptions are taken. A bare CA in either encoding is unsupported, and files the container
// cannot hold are refused.
TEST_P(UserCertificateUpload, TakesACertificateWithItsKeyAsPemOrPkcs12)
{
    const std::string path = files().path(GetParam().file);
    model.uploadUserCertificate(url(path));
    if (GetParam().refusal) {
        EXPECT_EQ(take(), QStringList{loadFailure(path, GetParam().refusal)});
        EXPECT_EQ(model.userCertificateFileName(), "user.p12") << "the image's certificate stays";
        return;
    }
    EXPECT_EQ(take(), QStringList{loaded(path)});
    EXPECT_TRUE(model.hasUserCertificate());
    EXPECT_EQ(model.userCertificateFileName(), qs(GetParam().file));
}

// bulky.pem is user.pem plus 6000 random bytes, which do not compress, so it passes the format
// check but not the room check. huge.pem is random bytes only, and it is still expected to give
// the room reason rather than the format one.
INSTANTIATE_TEST_SUITE_P(Files, UserCertificateUpload,
                         ::testing::Values(UploadCase{"user.pem", nullptr}, UploadCase{"encrypted.pem", nullptr},
                                           UploadCase{"modern.pfx", nullptr}, UploadCase{"legacy.pfx", nullptr},
                                           UploadCase{"ca.pem", "unsupported certificate format"},
                                           UploadCase{"ca.der", "unsupported certificate format"},
                                           UploadCase{"huge.pem", "the image has no room for it"},
                                           UploadCase{"bulky.pem", "the image has no room for it"}));

// The checks on the bytes alone: an encrypted key counts without its pass
// phrase, a key before the certificate does not follow it.
TEST(CertificateFormats, AreToldApartWithoutAskingForAPassPhrase)
{
    // For each file, the expected answers of the three static checks.
    const struct
    {
        const char *file;
        bool certificate;
        bool withKey;
        bool pkcs12;
    } cases[] = {{"ca.pem", true, false, false},       {"user.pem", true, true, false},
                 {"encrypted.pem", true, true, false}, {"ca.der", false, false, false},
                 {"modern.pfx", false, false, true},   {"legacy.pfx", false, false, true}};
    for (const auto &c : cases) {
        const auto bytes = bytesOf(readFile(files().path(c.file)));
        // With false, any PEM certificate counts; with true, a key must come with it. The PKCS#12
        // files fail both and match only isPkcs12File.
        EXPECT_EQ(CertificateExchange::isCertificateFile(bytes, false), c.certificate) << c.file;
        EXPECT_EQ(CertificateExchange::isCertificateFile(bytes, true), c.withKey) << c.file;
        EXPECT_EQ(CertificateExchange::isPkcs12File(bytes), c.pkcs12) << c.file;
    }
}

TEST_F(CertificateExchangeTest, SavedCertificatesComeBackAsUploadedWithOneUserCertificateEntry)
{
    model.uploadNetworkSecurityCertificate(url(files().path("ca.pem")));
    model.uploadUserCertificate(url(files().path("user.pem")));
    saveAndReload();

    const QStringList entries = containerEntries(imagePath, dir.path());
    // The uploaded user.pem takes the place of the image's user.p12 entry instead of being added
    // beside it.
    EXPECT_EQ(entries.filter(QRegularExpression("^tls_key_cert_")), QStringList{"tls_key_cert_user.pem"});
    // An unrelated entry of the container must survive the container being rewritten.
    EXPECT_TRUE(entries.contains("workflows/wipe.vexlor"));
    EXPECT_EQ(model.userCertificateFileName(), "user.pem");
    EXPECT_EQ(model.networkSecurityCertificateFileName(), "ca.pem");

    // Reads the network certificate section straight from the saved file, apart from the model.
    const auto image = orvik::createImage(imagePath, {});
    ASSERT_TRUE(image);
    const auto section = image->sectionData(orvik::NETWORK_CERTIFICATE);
    // The section holds the PEM, a newline, a FILENAME trailer with the name between backslashes,
    // and a NUL. One byte past the expected text is compared so the NUL is checked; std::min keeps
    // the slice inside a shorter section.
    const std::string expected = readFile(files().path("ca.pem")) + "\nFILENAME:\\ca.pem\\";
    EXPECT_EQ(std::string(section.begin(), section.begin() + std::min(section.size(), expected.size() + 1)),
              expected + std::string(1, '\0'));
}

TEST_F(CertificateExchangeTest, RemovedCertificatesLeaveTheImage)
{
    model.removeNetworkSecurityCertificate();
    model.removeUserCertificate();
    // The six change signals are pinned in the order and with the arguments the two removals emit
    // them, so any added, dropped or reordered signal fails.
    EXPECT_EQ(log.take(),
              (QStringList{"networkSecurityCertificateFileNameChanged()", "userCertificateChanged(true)",
                           "userCertificateFileNameChanged(user.p12)", "networkSecurityCertificateFileNameChanged()",
                           "userCertificateChanged(false)", "userCertificateFileNameChanged()"}));
    saveAndReload();

    // After the save no tls_key_cert_ entry is left in the container.
    EXPECT_EQ(containerEntries(imagePath, dir.path()).filter(QRegularExpression("^tls_key_cert_")), QStringList{});
    EXPECT_FALSE(model.hasUserCertificate());
    EXPECT_EQ(model.networkSecurityCertificateFileName(), QString());
}

TEST_F(CertificateExchangeTest, ExportsWriteTheStoredBytesAndNothingWithoutACertificate)
{
    model.uploadNetworkSecurityCertificate(url(files().path("ca.pem")));
    model.uploadUserCertificate(url(files().path("legacy.pfx")));
    take();
    model.exportNetworkSecurityCertificate(url(dir.file("ca-out.pem")));
    model.exportUserCertificate(url(dir.file("user-out.pfx")));
    // The network export writes the stored section, so it carries the FILENAME trailer the upload
    // added but not the NUL.
    EXPECT_EQ(readFile(dir.file("ca-out.pem")), readFile(files().path("ca.pem")) + "\nFILENAME:\\ca.pem\\");
    // The user export is the uploaded PKCS#12, byte for byte.
    EXPECT_EQ(readFile(dir.file("user-out.pfx")), readFile(files().path("legacy.pfx")));
    // Each of the two exports reports exactly one message.
    EXPECT_EQ(take().size(), 2);

    model.removeUserCertificate();
    // A file with known content shows that a refused export leaves its target as it was.
    writeFile(dir.file("kept.pfx"), "previous");
    model.exportUserCertificate(url(dir.file("kept.pfx")));
    EXPECT_EQ(take(), QStringList{"errorMessageRequested(Failed to export network certificate to "
                                  + qs(dir.file("kept.pfx")) + " (the image holds no such certificate))"});
    EXPECT_EQ(readFile(dir.file("kept.pfx")), "previous");
}

// The networking sections as the data layer alone writes them: binding the
// models and saving changes none of them. The secret is stored encrypted, as
// a plain one would be encrypted anew with every save.
TEST(NetworkingSave, ALoadAndASaveWithoutEditsChangeNoPreference)
{
    // Expected bytes come from the data layer alone, reading and writing the same section. The
    // test compares them with what a load and save through Model leaves in the image.
    testsupport::TempDir dir;
    const std::string sections =
        "<network><enabled>true</enabled><dhcp>false</dhcp><sshd>true</sshd><looping>true</looping>"
        "<address>10.1.2.3</address><mask>255.255.0.0</mask><gateway>10.1.0.1</gateway><dns1>10.1.0.2</dns1>"
        "<dns2></dns2><vlan>12</vlan></network>"
        "<network_security><enabled>true</enabled><certificate>true</certificate><protocols type=\"array\" "
        "key=\"protocol\"><protocol>peap</protocol><protocol selected=\"true\">tls</protocol></protocols>"
        "</network_security>"
        "<wireless><enabled>true</enabled><ssid encrypted=\"true\">Q2lwaGVy</ssid><key_mgmt>WPA-EAP</key_mgmt>"
        "<scan_ssid>1</scan_ssid></wireless>"
        "<proxy><proxy_address>proxy.lab</proxy_address><proxy_port>3128</proxy_port></proxy>";
    const std::string path = makeImage(dir.path(), ImageContent(preferencesXml("4.10", {}, sections)));
    const auto before = orvik::createImage(path, {})->sectionData(orvik::PREFERENCES);
    orvik::ImagePreferences document(before, true, false);
    // The expected document is stamped with the model's tool version text, so a differing version
    // cannot account for a mismatch.
    const std::vector<std::uint8_t> expected = document.toXml(Model::toolVersionText());

    Model model;
    model.load(url(path));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());
    // These reads check that the network and proxy models took their values from the loaded
    // document before the save.
    EXPECT_EQ(model.network()->vlanId(), "12");
    EXPECT_EQ(model.proxy()->port(), "3128");
    model.save();
    finishImageTask(model);

    const auto after = orvik::createImage(path, {})->sectionData(orvik::PREFERENCES);
    // Only the first expected.size() bytes are compared, since the section may hold more than the
    // document; std::min guards a shorter section.
    EXPECT_EQ(std::string(after.begin(), after.begin() + std::min(after.size(), expected.size())),
              std::string(expected.begin(), expected.end()));
}

} // namespace
