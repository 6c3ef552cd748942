// Report-signature keys: generated, uploaded, exported and removed, checked
// with the openssl command, and carried through real images:
// ReportSignatureKeys with the CustomSignatureModel it switches.
#include "ControllerTestSupport.h"
#include "CustomSignatureModel.h"
#include "EnvelopeCli.h"
#include "IImage.h"
#include "ImageSession.h"
#include "Model.h"
#include "Notifier.h"
#include "ReportSignatureKeys.h"
#include "SectionKey.h"
#include "SharedFolder.h"
#include "SignalLog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace controllertest;
using orvik::image_configuration::ImageSession;
using orvik::image_configuration::Model;
using orvik::image_configuration::ReportSignatureKeys;
using testsupport::runCommand;
using testsupport::shellQuote;

namespace {

const QString exportFailed = "errorMessageRequested(Report signature export failed)";
const QString invalidKey = "errorMessageRequested(The key file is invalid and cannot be uploaded!)";
const std::string signatureEnabled =
    "<report><custom_signature><enabled>true</enabled><label>Lab</label></custom_signature></report>";
// Room for a 4096-bit key sealed for the product.
constexpr std::size_t keyRoom = 8192;
constexpr std::size_t productKeyBytes = 512;

QUrl url(const std::string &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

// Key files made by the openssl command (its options, then the output file,
// then `last`), once per kind and build folder: an 8192-bit key takes seconds.
std::string opensslKey(const std::string &name, const std::string &command, const std::string &last = {})
{
    return cachedFixture(name + '\0' + command + '\0' + last, [&](const std::string &folder) {
        const std::string path = folder + "/" + name + ".pem";
        EXPECT_EQ(runCommand(command + " -out " + shellQuote(path) + " " + last + " 2>/dev/null").exitCode, 0)
            << command;
        return path;
    });
}

std::string rsaKey(int bits)
{
    return opensslKey("rsa" + std::to_string(bits), "openssl genrsa", std::to_string(bits));
}

std::string openssl(const std::string &arguments)
{
    const auto result = runCommand("openssl " + arguments + " 2>&1");
    EXPECT_EQ(result.exitCode, 0) << arguments << "\n" << result.output;
    return result.output;
}

QStringList filesIn(const std::string &folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

class ReportSignatureKeysTest : public ::testing::Test
{
protected:
    QStringList shown() { return messages(log.take()); }

    // Generates a key into the fresh folder `name`; the pair's two paths.
    std::pair<std::string, std::string> exportGeneratedPair(const QString &label, const std::string &name = "export")
    {
        const std::string folder = dir.file(name);
        QDir().mkpath(QString::fromStdString(folder));
        log.take();
        model.generateReportSignatureKey(label, url(folder));
        const QStringList entries = log.take();
        EXPECT_EQ(messages(entries),
                  QStringList{"successMessageRequested(Successfully exported the report signature key pair to "
                              + QString::fromStdString(folder) + ")"});
        EXPECT_TRUE(entries.contains("reportSignatureKeyChanged(true)"));
        const QStringList files = filesIn(folder);
        EXPECT_EQ(files.size(), 2);
        const QString privateName = files.filter(".private.pem").value(0);
        const QString publicName = files.filter(".public.pem").value(0);
        return {folder + "/" + privateName.toStdString(), folder + "/" + publicName.toStdString()};
    }

    std::string loadImage(const std::string &configuration, std::optional<std::string> key = std::nullopt)
    {
        ImageContent content(preferencesXml("4.5", configuration), std::nullopt, std::move(key));
        content.signingKeyRoom = keyRoom;
        const std::string path = makeImage(dir.path(), content);
        model.load(url(path));
        finishImageTask(model);
        EXPECT_TRUE(model.hasImage());
        log.take();
        return path;
    }

    // The signing key section of the image saved as "copy.iso", up to its
    // first zero byte.
    std::string savedKeySection()
    {
        const std::string copy = dir.file("copy.iso");
        model.saveAs(url(copy));
        finishImageTask(model);
        EXPECT_TRUE(shown().last().startsWith("successMessageRequested"));
        const auto section = orvik::createImage(copy, {})->sectionData(orvik::REPORT_SIGNING_KEY);
        const std::string text(section.begin(), section.end());
        return text.substr(0, text.find('\0'));
    }

    testsupport::TempDir dir;
    Model model;
    SignalLog log{&model};
};

TEST_F(ReportSignatureKeysTest, GeneratedPairPassesOpensslAsA2048BitPkcs1Pair)
{
    const auto [privatePath, publicPath] = exportGeneratedPair("bench key");
    EXPECT_TRUE(model.hasReportSignatureKey());
    EXPECT_TRUE(model.report()->customSignature()->enabled());
    EXPECT_EQ(model.report()->customSignature()->label(), "bench key");

    EXPECT_NE(openssl("rsa -check -noout -in " + shellQuote(privatePath)).find("RSA key ok"), std::string::npos);
    const std::string text = openssl("rsa -noout -text -in " + shellQuote(privatePath));
    EXPECT_NE(text.find("Private-Key: (2048 bit"), std::string::npos);
    EXPECT_NE(text.find("publicExponent: 65537 (0x10001)"), std::string::npos);
    EXPECT_EQ(openssl("rsa -noout -modulus -in " + shellQuote(privatePath)),
              openssl("rsa -RSAPublicKey_in -noout -modulus -in " + shellQuote(publicPath)));
    EXPECT_EQ(testsupport::readFile(privatePath).rfind("-----BEGIN RSA PRIVATE KEY-----\n", 0), 0u);
    EXPECT_EQ(testsupport::readFile(publicPath).rfind("-----BEGIN RSA PUBLIC KEY-----\n", 0), 0u);

    struct stat status
    {};
    ASSERT_EQ(stat(privatePath.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(ReportSignatureKeysTest, ExportedNamesCarryTheLabelDateAndTime)
{
    const QString label = QString(50, 'L');
    const auto [privatePath, publicPath] = exportGeneratedPair(label);
    const QString name = QFileInfo(QString::fromStdString(privatePath)).fileName();
    EXPECT_TRUE(QRegularExpression("^L{38}\\.\\d{8}T\\d{6}\\.private\\.pem$").match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(QFileInfo(QString::fromStdString(publicPath)).fileName(), QString(name).replace("private", "public"));
}

// A label from an imported document may hold anything; the key files stay in
// the chosen folder whatever it holds.
TEST_F(ReportSignatureKeysTest, LabelLeadingOutOfTheFolderStaysInside)
{
    const auto [privatePath, publicPath] = exportGeneratedPair("../../outside");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"export"});
    for (const std::string &path : {privatePath, publicPath})
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).fileName().startsWith("outside.")) << path;
}

struct LabelName
{
    const char *label;
    const char *part;
};

class ReportSignatureFileName : public ::testing::TestWithParam<LabelName>
{};

TEST_P(ReportSignatureFileName, KeepsNoCharacterAFileNameCannotHoldAndNoParentStep)
{
    EXPECT_EQ(ReportSignatureKeys::fileNamePart(QString::fromUtf8(GetParam().label)),
              QString::fromUtf8(GetParam().part));
}

INSTANTIATE_TEST_SUITE_P(Labels, ReportSignatureFileName,
                         ::testing::Values(LabelName{"Lab 3", "Lab 3"}, LabelName{"../x", "x"},
                                           LabelName{"a/../b", "ab"}, LabelName{"....", ""}, LabelName{".....", "."},
                                           LabelName{"a\\b/c:d*e?f\"g<h>i|j&k", "abcdefghijk"},
                                           LabelName{"v1.2", "v1.2"}, LabelName{"Schlüssel", "Schlüssel"},
                                           LabelName{"a\u2028b\u2029c\nd\u202Eexe", "abcdexe"},
                                           LabelName{"0123456789012345678901234567890123456789xyz",
                                                     "01234567890123456789012345678901234567"}));

// What the export of the pair writes is the key the image holds: the one
// generated last.
TEST_F(ReportSignatureKeysTest, ExportedPairIsTheHeldKey)
{
    const auto generated = exportGeneratedPair("held", "generated");
    const std::string folder = dir.file("again");
    QDir().mkpath(QString::fromStdString(folder));
    model.exportReportSignatureKeys(url(folder));
    EXPECT_EQ(shown(), QStringList{"successMessageRequested(Successfully exported the report signature key pair to "
                                   + QString::fromStdString(folder) + ")"});
    const QStringList files = filesIn(folder);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(testsupport::readFile(folder + "/" + files.filter(".private.pem").value(0).toStdString()),
              testsupport::readFile(generated.first));
    EXPECT_EQ(testsupport::readFile(folder + "/" + files.filter(".public.pem").value(0).toStdString()),
              testsupport::readFile(generated.second));
}

TEST_F(ReportSignatureKeysTest, ExportWithoutKeyWritesNothingAndSaysSo)
{
    const std::string folder = dir.file("export");
    QDir().mkpath(QString::fromStdString(folder));
    model.exportReportSignatureKeys(url(folder));
    model.exportReportSignatureKey(url(folder + "/key.pem"));
    EXPECT_EQ(shown(), (QStringList{exportFailed, exportFailed}));
    EXPECT_EQ(filesIn(folder), QStringList{});
}

TEST_F(ReportSignatureKeysTest, SingleKeyExportWritesThePrivateKeyForItsOwnerOnly)
{
    model.uploadReportSignatureKey(url(rsaKey(2048)));
    log.take();
    const std::string target = dir.file("key.pem");
    model.exportReportSignatureKey(url(target));
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(testsupport::readFile(target), testsupport::readFile(rsaKey(2048)));
    EXPECT_EQ(QFileInfo(QString::fromStdString(target)).permissions() & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// A generation that fails changes nothing, so no later export or save can
// carry a key that is not there.
TEST(ReportSignatureKeyGeneration, FailureIsReportedAndChangesNothing)
{
    testsupport::TempDir dir;
    orvik::image_configuration::Notifier notifier;
    orvik::image_preferences::CustomSignatureData signature;
    orvik::image_configuration::preferences::CustomSignatureModel signatureModel(&signature);
    ImageSession session;
    session.setReportSigningKey({'o', 'l', 'd'}, {});
    signature.label = "old";
    int announced = 0;
    ReportSignatureKeys keys(
        notifier, signatureModel, [&] { ++announced; }, [] { return ReportSignatureKeys::KeyPair(); });
    SignalLog log(&notifier);

    keys.generateReportSignatureKey(session, "new", url(dir.path()));
    EXPECT_EQ(log.take(), QStringList{"errorMessageRequested(Report signature key generation failed)"});
    EXPECT_EQ(filesIn(dir.path()), QStringList{});
    EXPECT_EQ(session.privateKey(), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(signature.enabled.get());
    EXPECT_EQ(signature.label, "old");
    EXPECT_EQ(announced, 0);
}

// The label names the pair's files too: the one stored is the one in them.
TEST_F(ReportSignatureKeysTest, GenerationWithBlankLabelGivesAUuidLabel)
{
    const auto [privatePath, publicPath] = exportGeneratedPair("  ");
    const QString label = model.report()->customSignature()->label();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f-]{36}$").match(label).hasMatch()) << label.toStdString();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(privatePath)).fileName().startsWith(label + "."));
}

struct Generation
{
    const char *name;
    bool keyBefore;
    // The folder the key is generated into, as chosen; empty for a cancelled
    // dialog.
    std::string (*folder)(const testsupport::TempDir &);
    // The message, with %1 for the folder; empty for the success.
    const char *refusal;
};

class ReportSignatureKeyGenerationInto : public ReportSignatureKeysTest,
                                         public ::testing::WithParamInterface<Generation>
{};

// A new key replaces the image's only once its pair lies in the folder the
// user chose: without it the user could never check a report the key signs.
// Cancelled or refused, the image keeps its key, label and signature state,
// and the user is told.
TEST_P(ReportSignatureKeyGenerationInto, ReplacesTheImagesKeyOnlyOnceThePairIsWritten)
{
    const Generation &c = GetParam();
    if (c.keyBefore) {
        model.uploadReportSignatureKey(url(rsaKey(2048)));
        model.report()->customSignature()->setLabel("before");
    }
    const std::string folder = c.folder(dir);
    log.take();
    model.generateReportSignatureKey("after", folder.empty() ? QUrl() : url(folder));
    const QStringList entries = log.take();
    model.exportReportSignatureKey(url(dir.file("held.pem")));

    if (!*c.refusal) {
        EXPECT_EQ(messages(entries),
                  QStringList{"successMessageRequested(Successfully exported the report signature key pair to "
                              + QString::fromStdString(folder) + ")"});
        EXPECT_TRUE(entries.contains("reportSignatureKeyChanged(true)"));
        const QStringList files = filesIn(folder);
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(testsupport::readFile(dir.file("held.pem")),
                  testsupport::readFile(folder + "/" + files.filter(".private.pem").value(0).toStdString()));
        EXPECT_EQ(model.report()->customSignature()->label(), "after");
        EXPECT_TRUE(model.report()->customSignature()->enabled());
        return;
    }
    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(entries, QStringList{refusal.contains("%1") ? refusal.arg(QString::fromStdString(folder)) : refusal});
    EXPECT_EQ(model.hasReportSignatureKey(), c.keyBefore);
    EXPECT_EQ(model.report()->customSignature()->enabled(), c.keyBefore);
    EXPECT_EQ(model.report()->customSignature()->label(), c.keyBefore ? "before" : "");
    if (c.keyBefore) {
        EXPECT_EQ(testsupport::readFile(dir.file("held.pem")), testsupport::readFile(rsaKey(2048)));
    }
    if (!folder.empty() && QFileInfo(QString::fromStdString(folder)).isDir()) {
        EXPECT_EQ(filesIn(folder), QStringList{});
    }
}

const char *const notGenerated = "warningMessageRequested(No new report signature key: no folder was chosen for the "
                                 "key pair. The image's key is unchanged.)";
const char *const notWritten = "errorMessageRequested(No new report signature key: the key pair could not be written "
                               "to %1 (the folder does not exist). The image's key is unchanged.)";

std::string noFolder(const testsupport::TempDir &)
{
    return {};
}

std::string freshFolder(const testsupport::TempDir &dir)
{
    QDir().mkpath(QString::fromStdString(dir.file("keys")));
    return dir.file("keys");
}

std::string missingFolder(const testsupport::TempDir &dir)
{
    return dir.file("missing");
}

std::string fileAsFolder(const testsupport::TempDir &dir)
{
    testsupport::writeFile(dir.file("file"), "not a folder");
    return dir.file("file");
}

INSTANTIATE_TEST_SUITE_P(Folders, ReportSignatureKeyGenerationInto,
                         ::testing::Values(Generation{"CancelledWithKey", true, noFolder, notGenerated},
                                           Generation{"CancelledWithoutKey", false, noFolder, notGenerated},
                                           Generation{"MissingFolderWithKey", true, missingFolder, notWritten},
                                           Generation{"FileAsFolderWithoutKey", false, fileAsFolder, notWritten},
                                           Generation{"WrittenWithKey", true, freshFolder, ""},
                                           Generation{"WrittenWithoutKey", false, freshFolder, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Another user of a sticky folder plants links at the pair's names for the
// minutes to come, leading to a file only root may write. Root's generation
// and export write through none of them, say why, and leave nothing behind;
// the image keeps its key.
TEST_F(ReportSignatureKeysTest, PairIsNeverWrittenThroughLinksPlantedForItsNames)
{
    if (!SharedFolder::available())
        GTEST_SKIP() << "planting as another user needs root, setpriv and the user nobody";
    SharedFolder folder;
    QStringList planted;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    for (int second = 0; second < 180; ++second) {
        const QDateTime at = start.addSecs(second);
        for (const char *kind : {"private", "public"})
            planted.append(QStringLiteral("Bench.%1T%2.%3.pem")
                               .arg(at.toString("yyyyMMdd"), at.toString("HHmmss"), QLatin1String(kind)));
    }
    ASSERT_TRUE(folder.plantLinks(planted));
    planted.sort();
    const QString shared = QString::fromStdString(folder.path());
    const QString linkReason = "\\(Bench\\.\\d{8}T\\d{6}\\.private\\.pem is a symbolic link\\)";

    model.generateReportSignatureKey("Bench", url(folder.path()));
    const QStringList generated = log.take();
    ASSERT_EQ(generated.size(), 1);
    EXPECT_TRUE(QRegularExpression("^errorMessageRequested\\(No new report signature key: the key pair could not be "
                                   "written to "
                                   + QRegularExpression::escape(shared) + " " + linkReason
                                   + "\\. The image's key is unchanged\\.\\)$")
                    .match(generated.first())
                    .hasMatch())
        << generated.first().toStdString();
    EXPECT_FALSE(model.hasReportSignatureKey());

    model.uploadReportSignatureKey(url(rsaKey(2048)));
    model.report()->customSignature()->setLabel("Bench");
    log.take();
    model.exportReportSignatureKeys(url(folder.path()));
    const QStringList exported = shown();
    ASSERT_EQ(exported.size(), 1);
    EXPECT_TRUE(QRegularExpression("^errorMessageRequested\\(Failed to export the report signature key pair to "
                                   + QRegularExpression::escape(shared) + " " + linkReason + "\\)$")
                    .match(exported.first())
                    .hasMatch())
        << exported.first().toStdString();

    EXPECT_EQ(testsupport::readFile(folder.secret()), SharedFolder::secretText);
    EXPECT_EQ(folder.entries(), planted);
}

// The modulus size in bits of a PEM private key, as openssl reads it.
int modulusBits(const std::string &path)
{
    const std::string text = openssl("rsa -noout -text -in " + shellQuote(path));
    const auto match = QRegularExpression("Private-Key: \\((\\d+) bit").match(QString::fromStdString(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

class ReportSignatureKeyUpload : public ReportSignatureKeysTest, public ::testing::WithParamInterface<int>
{};

// Sizes count in whole bytes of modulus, from 256 to 512: a 2047-bit key takes
// 256 bytes as a 2048-bit one does, and a 4098-bit key takes 513 bytes, shown
// as 4104 bits. (openssl genrsa makes a 4096-bit key when asked for 4097.)
TEST_P(ReportSignatureKeyUpload, AcceptsKeysOf256To512BytesOfModulus)
{
    exportGeneratedPair("previous");
    model.exportReportSignatureKey(url(dir.file("previous.pem")));
    log.take();
    const std::string path = rsaKey(GetParam());
    const int bytes = (modulusBits(path) + 7) / 8;
    model.uploadReportSignatureKey(url(path));

    model.exportReportSignatureKey(url(dir.file("now.pem")));
    const std::string now = testsupport::readFile(dir.file("now.pem"));
    if (bytes >= 256 && bytes <= 512) {
        const QStringList entries = log.take();
        EXPECT_EQ(messages(entries), QStringList{"successMessageRequested(Successfully loaded a signing key from "
                                                 + QString::fromStdString(path) + ")"});
        EXPECT_TRUE(entries.contains("reportSignatureKeyChanged(true)"));
        EXPECT_EQ(now, testsupport::readFile(path));
        EXPECT_TRUE(model.report()->customSignature()->enabled());
        EXPECT_NE(model.report()->customSignature()->label(), "previous");
    } else {
        EXPECT_EQ(shown(), QStringList{QString("errorMessageRequested(Unsupported key size (%1 bits)! Allowed size is "
                                               "between 2048 and 4096 bits.)")
                                           .arg(bytes * 8)});
        EXPECT_EQ(now, testsupport::readFile(dir.file("previous.pem")));
        EXPECT_EQ(model.report()->customSignature()->label(), "previous");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReportSignatureKeyUpload,
                         ::testing::Values(1024, 2047, 2048, 4096, 4097, 4099, 4104, 8192),
                         [](const auto &info) { return "Bits" + std::to_string(info.param); });

// Fixed numbers, so that a wrong unit in the message cannot hide behind the
// computed expectation above.
TEST_F(ReportSignatureKeysTest, RefusalsNameTheKeySizeInBits)
{
    const struct
    {
        int bits;
        const char *shown;
    } cases[] = {{1024, "1024"}, {4104, "4104"}, {8192, "8192"}};
    for (const auto &c : cases) {
        model.uploadReportSignatureKey(url(rsaKey(c.bits)));
        EXPECT_EQ(shown(), QStringList{QString("errorMessageRequested(Unsupported key size (%1 bits)! Allowed size is "
                                               "between 2048 and 4096 bits.)")
                                           .arg(c.shown)});
    }
}

struct RefusedFile
{
    const char *name;
    std::string (*path)(const testsupport::TempDir &);
};

class ReportSignatureKeyRefusedFile : public ReportSignatureKeysTest, public ::testing::WithParamInterface<RefusedFile>
{};

// None of these may ask for anything: the tool has no terminal to ask on.
TEST_P(ReportSignatureKeyRefusedFile, IsInvalidAndKeepsTheKeyHeld)
{
    model.uploadReportSignatureKey(url(rsaKey(2048)));
    log.take();
    model.uploadReportSignatureKey(url(GetParam().path(dir)));
    EXPECT_EQ(shown(), QStringList{invalidKey});
    model.exportReportSignatureKey(url(dir.file("now.pem")));
    EXPECT_EQ(testsupport::readFile(dir.file("now.pem")), testsupport::readFile(rsaKey(2048)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReportSignatureKeyRefusedFile,
    ::testing::Values(RefusedFile{"EcKey",
                                  [](const testsupport::TempDir &) {
                                      return opensslKey(
                                          "ec", "openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256");
                                  }},
                      RefusedFile{"EncryptedPkcs8",
                                  [](const testsupport::TempDir &) {
                                      return opensslKey("encrypted", "openssl genrsa -aes256 -passout pass:secret",
                                                        "2048");
                                  }},
                      RefusedFile{"EncryptedTraditional",
                                  [](const testsupport::TempDir &) {
                                      return opensslKey("traditional",
                                                        "openssl genrsa -traditional -aes256 -passout pass:secret",
                                                        "2048");
                                  }},
                      RefusedFile{"PublicKeyOnly",
                                  [](const testsupport::TempDir &dir) {
                                      const std::string path = dir.file("public.pem");
                                      runCommand("openssl rsa -pubout -in " + shellQuote(rsaKey(2048)) + " -out "
                                                 + shellQuote(path) + " 2>/dev/null");
                                      return path;
                                  }},
                      RefusedFile{"NoPem",
                                  [](const testsupport::TempDir &dir) {
                                      testsupport::writeFile(dir.file("text.pem"), "no key here\n");
                                      return dir.file("text.pem");
                                  }},
                      RefusedFile{"Missing", [](const testsupport::TempDir &dir) { return dir.file("missing.pem"); }}),
    [](const auto &info) { return std::string(info.param.name); });

std::string productPrivateKeyPath()
{
    return std::string(KELMORA_TEST_SOURCE_DIR) + "/preferences/fixtures/product-private-key.pem";
}

std::string opened(const std::string &section)
{
    return testsupport::openEnvelopeWithCli(section, productPrivateKeyPath(), productKeyBytes);
}

TEST_F(ReportSignatureKeysTest, GeneratedKeyIsSavedSealedForTheProductAndReloads)
{
    loadImage("");
    exportGeneratedPair("Lab");
    model.exportReportSignatureKey(url(dir.file("generated.pem")));
    const std::string section = savedKeySection();
    EXPECT_EQ(opened(section), testsupport::readFile(dir.file("generated.pem")));

    model.load(url(dir.file("copy.iso")));
    finishImageTask(model);
    EXPECT_TRUE(model.hasReportSignatureKey());
    EXPECT_TRUE(model.report()->customSignature()->enabled());
    EXPECT_EQ(model.report()->customSignature()->label(), "Lab");
}

TEST_F(ReportSignatureKeysTest, UploadedKeyIsSavedSealedForTheProduct)
{
    loadImage("");
    model.uploadReportSignatureKey(url(rsaKey(4096)));
    EXPECT_EQ(opened(savedKeySection()), testsupport::readFile(rsaKey(4096)));
}

TEST_F(ReportSignatureKeysTest, KeyReadFromTheImageIsWrittenBackByteForByte)
{
    const std::string stored = "c2VhbGVkIGJ5IHRoZSBwcm9kdWN0\nc3RvcmVkIGZvcm0=";
    loadImage(signatureEnabled, stored);
    EXPECT_TRUE(model.hasReportSignatureKey());
    EXPECT_EQ(savedKeySection(), stored);
}

TEST_F(ReportSignatureKeysTest, RemovalEmptiesTheSectionAndSwitchesTheSignatureOff)
{
    loadImage(signatureEnabled, "stored key");
    model.removeReportSignatureKey();
    EXPECT_FALSE(model.hasReportSignatureKey());
    EXPECT_FALSE(model.report()->customSignature()->enabled());
    EXPECT_EQ(model.report()->customSignature()->label(), "");
    EXPECT_TRUE(log.take().contains("reportSignatureKeyChanged(false)"));
    EXPECT_EQ(savedKeySection(), "");

    model.load(url(dir.file("copy.iso")));
    finishImageTask(model);
    EXPECT_FALSE(model.hasReportSignatureKey());
    EXPECT_FALSE(model.report()->customSignature()->enabled());
}

} // namespace
