// What one load takes from an image stays with that image: the document the
// save writes is the one the data layer alone writes, nothing of a previous
// image reaches a later image's save, and the product variant follows the
// document.
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "Model.h"
#include "SectionKey.h"
#include "SignalLog.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace controllertest;
using orvik::image_configuration::Model;

namespace {

QUrl url(const std::string &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

std::string untilFirstZero(const std::vector<unsigned char> &section)
{
    const std::string text(section.begin(), section.end());
    return text.substr(0, text.find('\0'));
}

std::string withVersion(std::string xml, const std::string &version)
{
    const std::string from = "version=\"4.10\"";
    xml.replace(xml.find(from), from.size(), "version=\"" + version + "\"");
    return xml;
}

// The whole-document fixture carries a custom signature, so its image carries
// the key that goes with it; without one the load would switch the signature
// off, as it must.
class SessionRoundTrip : public ::testing::TestWithParam<std::string>
{};

TEST_P(SessionRoundTrip, ALoadAndASaveWithoutEditsWriteTheDocumentTheDataLayerWrites)
{
    testsupport::TempDir dir;
    const std::string xml = withVersion(
        testsupport::readFile(std::string(KELMORA_TEST_SOURCE_DIR) + "/preferences/fixtures/preferences-4.10.xml"),
        GetParam());
    const std::string image = makeImage(dir.path(), {xml, std::nullopt, std::string("signing key")});
    orvik::ImagePreferences alone(std::vector<std::uint8_t>(xml.begin(), xml.end()), true, false);
    ASSERT_FALSE(alone.isMalformed());
    const std::vector<std::uint8_t> expected = alone.toXml(Model::toolVersionText());

    Model model;
    model.load(url(image));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());
    model.saveAs(url(dir.file("copy.iso")));
    finishImageTask(model);

    const auto saved = orvik::createImage(dir.file("copy.iso"), {});
    ASSERT_TRUE(saved);
    EXPECT_EQ(untilFirstZero(saved->sectionData(orvik::PREFERENCES)), std::string(expected.begin(), expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Versions, SessionRoundTrip, ::testing::Values("3.5", "4.4", "4.10"), [](const auto &info) {
    std::string name = "Version" + info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

TEST(SessionHandOver, NothingOfThePreviousImageReachesTheNextImagesSave)
{
    testsupport::TempDir first;
    testsupport::TempDir second;
    const std::string signature =
        "<report><custom_signature><enabled>true</enabled><label>first</label></custom_signature></report>";
    const std::string imageA =
        makeImage(first.path(), {preferencesXml("4.5", {}, signature),
                                 std::string("certificate-of-A\nFILENAME:\\a.pem\\"), std::string("key-of-A")});
    // Below 4.5.0 the container is not read, so it must not be written either.
    const std::string imageB =
        makeImage(second.path(), {preferencesXml("4.4"), std::string("certificate-of-B\nFILENAME:\\b.pem\\"),
                                  std::string("key\0stale", 9)});

    Model model;
    model.load(url(imageA));
    finishImageTask(model);
    ASSERT_TRUE(model.hasReportSignatureKey());
    ASSERT_TRUE(model.hasUserCertificate());
    model.load(url(imageB));
    finishImageTask(model);
    EXPECT_FALSE(model.hasReportSignatureKey());
    EXPECT_FALSE(model.hasUserCertificate());
    EXPECT_EQ(model.networkSecurityCertificateFileName(), QStringLiteral("b.pem"));

    const std::string copy = second.file("copy.iso");
    model.saveAs(url(copy));
    finishImageTask(model);
    const std::string original = testsupport::readFile(imageB);
    const std::string saved = testsupport::readFile(copy);
    EXPECT_EQ(saved.find("key-of-A"), std::string::npos);
    EXPECT_EQ(saved.find("certificate-of-A"), std::string::npos);
    const auto before = orvik::createImage(imageB, {});
    const auto after = orvik::createImage(copy, {});
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->sectionData(orvik::FLEXIBLE_CONTAINER), before->sectionData(orvik::FLEXIBLE_CONTAINER));
    EXPECT_EQ(untilFirstZero(after->sectionData(orvik::NETWORK_CERTIFICATE)), "certificate-of-B\nFILENAME:\\b.pem\\");
    EXPECT_EQ(untilFirstZero(after->sectionData(orvik::REPORT_SIGNING_KEY)), "");
    EXPECT_EQ(original.size(), saved.size());
}

struct VariantCase
{
    const char *name;
    bool erasureStandards;
    bool verificationStandards;
    bool verifier;
};

class ProductVariant : public ::testing::TestWithParam<VariantCase>
{};

std::string standards(const char *element, bool present)
{
    return std::string("<") + element + " type=\"array\" key=\"standard\">"
           + (present ? "<standard enabled=\"true\" id=\"nist_clear\" name=\"NIST 800-88 Clear\"/>" : "") + "</"
           + element + ">";
}

// Only a document that verifies with its own standards and erases with none
// configures the verification product; the signal comes with the load.
TEST_P(ProductVariant, FollowsTheDocumentsStandardListsAndIsAnnouncedOnLoad)
{
    testsupport::TempDir dir;
    const std::string sections = standards("erasure_standards", GetParam().erasureStandards)
                                 + standards("verification_standards", GetParam().verificationStandards);
    const std::string image = makeImage(dir.path(), {preferencesXml("4.10", {}, sections)});

    Model model;
    EXPECT_FALSE(model.verifierMode());
    SignalLog log(&model);
    model.load(url(image));
    finishImageTask(model);
    ASSERT_TRUE(model.hasImage());
    EXPECT_EQ(model.verifierMode(), GetParam().verifier);
    const QString expected = QStringLiteral("verifierModeChanged(%1)").arg(GetParam().verifier ? "true" : "false");
    EXPECT_EQ(log.take().filter(QStringLiteral("verifierModeChanged")), QStringList{expected});

    model.setDescription(QStringLiteral("edited"));
    EXPECT_TRUE(log.take().filter(QStringLiteral("verifierModeChanged")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, ProductVariant,
                         ::testing::Values(VariantCase{"Both", true, true, false},
                                           VariantCase{"VerificationOnly", false, true, true},
                                           VariantCase{"ErasureOnly", true, false, false},
                                           VariantCase{"Neither", false, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

class SessionSignature : public ControllerWithImage
{};

// A document that asks for signed reports while the image holds no key to
// sign with is shown, and saved, with the signature off and its label gone.
TEST_F(SessionSignature, LoadTurnsTheSignatureOffWithoutAKey)
{
    loadImage({preferencesXml("4.5", "<report><custom_signature><enabled>true</enabled><label>Lab</label>"
                                     "</custom_signature></report>"),
               std::nullopt, std::string()});
    EXPECT_FALSE(model.report()->customSignature()->enabled());
    model.exportPreferences(url(dir.file("after.xml")));
    const std::string after = testsupport::readFile(dir.file("after.xml"));
    const orvik::ImagePreferences document(std::vector<std::uint8_t>(after.begin(), after.end()), false, false);
    EXPECT_FALSE(document.report.customSignature.enabled.get());
    EXPECT_TRUE(document.report.customSignature.label.empty());
}

} // namespace
