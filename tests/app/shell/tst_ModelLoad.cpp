// The load road: real ISO images made by xorriso, the messages the user sees,
// and what the controller takes over from an image, or keeps when it refuses one.
#include "ControllerTestSupport.h"
#include "Model.h"
#include "SignalLog.h"
#include "XmlVersionModel.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

// A report section whose custom signature is on, so the signing-key cases that use it expect the
// key section to be taken over.
const std::string signatureEnabled =
    "<report><custom_signature><enabled>true</enabled><label>Lab</label></custom_signature></report>";

// Each test loads through load(), which first empties the log, so the list it returns holds only
// that load's signals. Images shared across tests are kept under s_images, which is created before
// the first test of the suite and deleted after the last.
class ModelLoad : public ::testing::Test
{
protected:
    // Images are built once per content and shared by the tests, which only read them.
    static std::string image(const std::string &name, const ImageContent &content)
    {
        // Each content gets a subfolder under its own name, so two different contents must not
        // share a name, or the second would get the first's image.
        const std::string folder = s_images->file(name);
        // The boot.iso check makes a later call with the same name return the image already built,
        // without running makeImage again.
        if (!QFile::exists(QString::fromStdString(folder + "/boot.iso"))) {
            testsupport::runCommand("mkdir -p " + testsupport::shellQuote(folder));
            makeImage(folder, content);
        }
        return folder + "/boot.iso";
    }
    static std::string image45()
    {
        // A 4.5 image whose description is "Lab 3"; the refusal tests load it first and then check
        // that these values are still shown.
        return image("4.5", {preferencesXml("4.5", "<image><description>Lab 3</description></image>")});
    }

    static void SetUpTestSuite() { s_images = new testsupport::TempDir; }
    static void TearDownTestSuite() { delete s_images; }

    QStringList load(const std::string &path)
    {
        // Discarding what the log already holds keeps the returned list to the signals emitted
        // from this load call until the image task is finished.
        log.take();
        model.load(QUrl::fromLocalFile(QString::fromStdString(path)));
        // The log is read only after finishImageTask, so it includes the messages sent when the
        // task completes, such as the success or error note.
        finishImageTask(model);
        return log.take();
    }

    static QString successText(const std::string &path)
    {
        return "successMessageRequested(Successfully loaded a Kelmora Skorvane image from "
               + QString::fromStdString(path) + ")";
    }

    Model model;
    // The log watches the model, so it is declared after it; members are built in declaration
    // order, so model exists when log is constructed.
    SignalLog log{&model};
    testsupport::TempDir dir;

private:
    static testsupport::TempDir *s_images;
};

testsupport::TempDir *ModelLoad::s_images = nullptr;

TEST_F(ModelLoad, ShowsBusyThenSuccessAndTakesOverTheImage)
{
    EXPECT_FALSE(model.hasImage());
    const std::string path = image45();
    const QStringList signalLog = load(path);

    // Exactly three messages, in order: the busy note, its dismissal, then the success line with
    // the path as given.
    EXPECT_EQ(messages(signalLog), (QStringList{"busyMessageRequested(Loading image...,loading)",
                                                "busyMessageDismissed(loading,true)", successText(path)}));
    EXPECT_EQ(signalLog.count("imageLoaded()"), 1);
    // pendingImageChanged goes true once and false once, and the true comes before imageLoaded.
    EXPECT_EQ(signalLog.filter("pendingImageChanged").join(' '),
              "pendingImageChanged(true) pendingImageChanged(false)");
    EXPECT_LT(signalLog.indexOf("pendingImageChanged(true)"), signalLog.indexOf("imageLoaded()"));
    EXPECT_FALSE(model.hasPendingImage());
    EXPECT_TRUE(model.hasImage());
    // The models show the new document.
    EXPECT_EQ(model.version()->versionStr(), "4.5");
    EXPECT_TRUE(signalLog.contains("descriptionChanged(Lab 3)"));
    EXPECT_EQ(model.description(), "Lab 3");
    // image45 sets only the description; the product version and the certificate names come from
    // the rest of the image that makeImage builds.
    EXPECT_EQ(model.productVersion(), "6.10.2");
    EXPECT_EQ(model.networkSecurityCertificateFileName(), "ca.pem");
    EXPECT_TRUE(model.hasUserCertificate());
    EXPECT_EQ(model.userCertificateFileName(), "user.p12");
}

// One way to build a file the load must refuse, with the test's name and the error it must show.
struct RefusedImage
{
    const char *name;
    // Builds the file to load inside `folder` and returns its path.
    std::string (*make)(const std::string &folder);
    // The error, "%1" standing for the path.
    QString error;
};

// The texts take the path through %1 and QString::arg; tooOld has no %1, so arg leaves it
// unchanged.
const QString unreadable = "Failed loading a valid Kelmora Skorvane image from %1 (insufficient file permissions)";
const QString notAFile = "Failed loading a valid Kelmora Skorvane image from %1 (it is not a regular file)";
const QString notAnImage = "Failed loading a valid Kelmora Skorvane image from %1";
const QString tooOld = "Kelmora Skorvane images prior to 6.10.0 are no longer supported";

std::string imageWithPreferences(const std::string &folder, const std::string &preferences)
{
    return makeImage(folder, {preferences});
}

// A missing path fails as unreadable and a folder as not a regular file; 100000 bytes of 'x', an
// image whose preferences marker was altered, and a document cut off after "<root><kelmora" fail
// as no image; a 3.1 document is refused as too old.
const RefusedImage refusedImages[] = {
    {"MissingFile", [](const std::string &folder) { return folder + "/missing.iso"; }, unreadable},
    {"Folder", [](const std::string &folder) { return folder; }, notAFile},
    {"NoSections",
     [](const std::string &folder) {
         testsupport::writeFile(folder + "/plain.iso", std::string(100000, 'x'));
         return folder + "/plain.iso";
     },
     notAnImage},
    {"NoPreferencesSection",
     [](const std::string &folder) {
         const std::string path = imageWithPreferences(folder, preferencesXml("4.5"));
         // Changing one letter of the marker text leaves the image without a preferences section
         // that the load can find.
         patchFile(path, "<!-- FASDHFOS", "<!-- XASDHFOS");
         return path;
     },
     notAnImage},
    {"MalformedPreferences", [](const std::string &folder) { return imageWithPreferences(folder, "<root><kelmora"); },
     notAnImage},
    {"Version3_1", [](const std::string &folder) { return imageWithPreferences(folder, preferencesXml("3.1")); },
     tooOld},
};

class ModelLoadRefusal : public ModelLoad, public ::testing::WithParamInterface<RefusedImage>
{};

// There must be an open image before the refused load, so that the test can check it is kept.
TEST_P(ModelLoadRefusal, ReportsOneErrorDismissesTheBusyNoteAndKeepsTheOpenImage)
{
    ASSERT_FALSE(messages(load(image45())).filter("success").isEmpty());

    // The bad file is built in the per-test folder, not in the shared one, so it never replaces a
    // shared image.
    const std::string path = GetParam().make(dir.path());
    const QStringList signalLog = load(path);

    const QString error = "errorMessageRequested(" + GetParam().error.arg(QString::fromStdString(path)) + ")";
    const QStringList shown = messages(signalLog);
    EXPECT_EQ(shown.first(), "busyMessageRequested(Loading image...,loading)");
    // mid(1) skips the busy request, so the dismissal must come after it, exactly once.
    EXPECT_EQ(shown.mid(1).filter("busyMessageDismissed(loading,true)").size(), 1);
    EXPECT_EQ(shown.filter("errorMessageRequested"), QStringList{error});
    // With busy, dismissal and error there is no room for a success message.
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(signalLog.count("imageLoaded()"), 0);
    EXPECT_FALSE(model.hasPendingImage());
    // The refused load leaves the previous document open: it is still version 4.5 with description
    // "Lab 3".
    EXPECT_TRUE(model.hasImage());
    EXPECT_EQ(model.version()->versionStr(), "4.5");
    EXPECT_EQ(model.description(), "Lab 3");
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelLoadRefusal, ::testing::ValuesIn(refusedImages),
                         [](const auto &info) { return std::string(info.param.name); });

// Workflows and the user certificate (with its private key) live in the flex
// container: an image that has none, or one that cannot be read, must not pass
// the previous image's on to the next save.
TEST_F(ModelLoad, ImageWithoutReadableContainerDropsThePreviousUserCertificate)
{
    // An older image and a damaged 4.5 image; each is loaded right after image45, whose user
    // certificate it must then clear.
    const std::string old = image("4.4", {preferencesXml("4.4")});
    const std::string damaged = dir.file("damaged");
    testsupport::runCommand("mkdir -p " + damaged);
    const std::string damagedImage = makeImage(damaged, {preferencesXml("4.5")});
    // The payload no longer matches its checksum.
    patchFile(damagedImage, "\n\x1f\x8b\x08", "\n\x1f\x8b\x09");

    for (const std::string &path : {old, damagedImage}) {
        SCOPED_TRACE(path);
        // Reloading image45 in each round gives the next load a certificate to drop.
        load(image45());
        ASSERT_TRUE(model.hasUserCertificate());
        const QStringList signalLog = load(path);
        // Both loads succeed: a missing or unreadable container does not make the load refuse the
        // image.
        ASSERT_TRUE(signalLog.contains(successText(path)));
        EXPECT_FALSE(model.hasUserCertificate());
        EXPECT_EQ(model.userCertificateFileName(), "");
        EXPECT_TRUE(signalLog.contains("userCertificateChanged(false)"));
    }
}

TEST_F(ModelLoad, NetworkCertificateWithoutFileNameMarkerHasNoName)
{
    // The second content item is a certificate with no file-name marker, so the shown file name
    // must stay empty.
    const std::string path =
        image("nameless-certificate",
              {preferencesXml("4.5"), "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n"});
    load(path);
    EXPECT_EQ(model.networkSecurityCertificateFileName(), "");
}

struct SigningKeyCase
{
    const char *name;
    std::string report;
    std::string keySection;
    bool hasKey;
};

class ModelLoadSigningKey : public ModelLoad, public ::testing::WithParamInterface<SigningKeyCase>
{};

// The key section is only trusted while the document's custom signature is on,
// and the signature stays on only with a key to sign with.
TEST_P(ModelLoadSigningKey, TakesTheKeyOnlyForAnEnabledCustomSignature)
{
    // The second content item is left out and the third holds the signing-key section for this
    // case.
    const std::string path =
        makeImage(dir.path(), {preferencesXml("4.5", GetParam().report), std::nullopt, GetParam().keySection});
    const QStringList signalLog = load(path);
    EXPECT_EQ(model.hasReportSignatureKey(), GetParam().hasKey);
    // The change signal must carry the same flag as hasReportSignatureKey.
    EXPECT_TRUE(signalLog.contains(QString("reportSignatureKeyChanged(%1)").arg(GetParam().hasKey ? "true" : "false")));
}

// Key text with the signature off gives no key, key text with the signature on gives a key, and
// the signature on with an empty key section gives no key.
INSTANTIATE_TEST_SUITE_P(Cases, ModelLoadSigningKey,
                         ::testing::Values(SigningKeyCase{"SignatureOff", "", "key text", false},
                                           SigningKeyCase{"SignatureOn", signatureEnabled, "key text", true},
                                           SigningKeyCase{"SignatureOnNoKey", signatureEnabled, "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
