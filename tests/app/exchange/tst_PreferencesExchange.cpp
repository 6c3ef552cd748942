// The preferences document alone, exchanged with XML files, over images made
// with xorriso: every message, files checked with xmllint, refused imports
// leaving the document as it was, and imports reaching the next save.
#include "ControllerTestSupport.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "SectionKey.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

using namespace controllertest;

namespace {

const std::string imagePreferences = preferencesXml("4.5", "<image><description>Lab 3</description></image>");

std::vector<std::uint8_t> bytes(const std::string &text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A document as the tool writes it, its integrity value in order.
std::string writtenDocument(const std::string &xml)
{
    orvik::ImagePreferences document(bytes(xml), true, false);
    const auto written = document.toXml(QStringLiteral("3.10.0"));
    return std::string(written.begin(), written.end());
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string customer(const std::string &businessName)
{
    return "<customer_data><business_name>" + businessName + "</business_name></customer_data>";
}

class PreferencesExchange : public ControllerWithImage
{
protected:
    void SetUp() override { loadImage({imagePreferences}); }

    std::string exported(const std::string &name)
    {
        model.exportPreferences(url(dir.file(name)));
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Configuration has been successfully exported to "
                                       + qpath(dir.file(name)) + ")"});
        return testsupport::readFile(dir.file(name));
    }

    // The file is read and checked on the pool while the window waits; what
    // the controller said once it is done, without the waiting itself.
    QStringList import(const std::string &path)
    {
        model.importPreferences(url(path));
        finishImageTask(model);
        EXPECT_FALSE(model.hasPendingImage());
        return log.take().filter(QRegularExpression("^(?!pendingImageChanged)"));
    }
};

struct RefusedImport
{
    const char *name;
    // Writes the file to import at `path`, given the open image's own export.
    std::function<void(const std::string &path, const std::string &ownExport)> make;
    const char *message;
};

void PrintTo(const RefusedImport &c, std::ostream *out)
{
    *out << c.name;
}

class PreferencesExchangeRefusal : public PreferencesExchange, public ::testing::WithParamInterface<RefusedImport>
{};

// Each refusal is one message and nothing else: the document, the models and
// the file stay as they were.
TEST_P(PreferencesExchangeRefusal, ShowsItsMessageAndChangesNothing)
{
    const std::string before = exported("before.xml");
    const std::string path = dir.file("import.xml");
    GetParam().make(path, before);
    const QFileInfo file(qpath(path));
    const bool isFile = file.isFile() && !file.isSymLink();
    const std::string fileBefore = isFile ? testsupport::readFile(path) : std::string();

    const QStringList signalLog = import(path);
    EXPECT_EQ(signalLog, QStringList{QString(GetParam().message).arg(qpath(path))});
    EXPECT_EQ(model.description(), "Lab 3");
    EXPECT_EQ(exported("after.xml"), before);
    if (isFile) {
        EXPECT_EQ(testsupport::readFile(path), fileBefore);
    }
}

const auto write = [](const std::string &content) {
    return [content](const std::string &path, const std::string &) { testsupport::writeFile(path, content); };
};

INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesExchangeRefusal,
    ::testing::Values(
        RefusedImport{"MissingFile", [](const std::string &, const std::string &) {},
                      "errorMessageRequested(Failed to import configuration from %1 (insufficient file permissions))"},
        RefusedImport{"Folder",
                      [](const std::string &path, const std::string &) { testsupport::runCommand("mkdir " + path); },
                      "errorMessageRequested(Failed to import configuration from %1 (it is not a regular file))"},
        RefusedImport{"ReadFails", unreadableFile,
                      "errorMessageRequested(Failed to import configuration from %1 (the file cannot be read))"},
        RefusedImport{"HugeFile",
                      [](const std::string &path, const std::string &ownExport) {
                          testsupport::writeFile(path, ownExport + "<!--" + std::string(16 * 1024 * 1024, 'x') + "-->");
                      },
                      "errorMessageRequested(Failed to import configuration from %1 (the configuration is too large "
                      "for the image))"},
        RefusedImport{"Malformed", write("<root><kelmora type=\"orvik-preferences\" version=\"4.5\"/>"),
                      "errorMessageRequested(The file %1 contains no Kelmora Skorvane configuration!)"},
        RefusedImport{"IntegrityEdited",
                      [](const std::string &path, const std::string &ownExport) {
                          const std::size_t value = ownExport.find("<integrity>") + std::string("<integrity>").size();
                          std::string edited = ownExport;
                          edited[value] = edited[value] == 'A' ? 'B' : 'A';
                          testsupport::writeFile(path, edited);
                      },
                      "errorMessageRequested(Failed importing configuration: integrity compromised!)"},
        RefusedImport{"OtherXmlVersion", write(writtenDocument(preferencesXml("4.6"))),
                      "warningMessageRequested(Importing preferences from a different version of Kelmora Skorvane is "
                      "not allowed!)"},
        RefusedImport{"OtherProductVersion",
                      write(writtenDocument(replaced(preferencesXml("4.5"), "<minor>2</minor>", "<minor>3</minor>"))),
                      "warningMessageRequested(Importing preferences from a different version of Kelmora Skorvane is "
                      "not allowed!)"},
        RefusedImport{"TooLargeForTheImage",
                      write(writtenDocument(preferencesXml("4.5", customer(std::string(70000, 'n'))))),
                      "errorMessageRequested(Failed to import configuration from %1 (the configuration is too large "
                      "for the image))"},
        RefusedImport{
            "SectionMarker",
            write(writtenDocument(preferencesXml("4.5", customer("# HYBRID DRIVE LIST HEADER - DO NOT REMOVE")))),
            "errorMessageRequested(Failed to import configuration from %1 (it contains a section marker of the "
            "image))"}),
    [](const auto &info) { return std::string(info.param.name); });

// An import is shown as a load shows its document, without a new image.
TEST_F(PreferencesExchange, ImportReplacesTheDocumentAndShowsIt)
{
    const std::string path = dir.file("import.xml");
    testsupport::writeFile(path, replaced(exported("own.xml"), "Lab 3", "Lab 9"));

    const QStringList signalLog = import(path);
    EXPECT_EQ(
        messages(signalLog),
        QStringList{"successMessageRequested(Configuration has been successfully imported from " + qpath(path) + ")"});
    EXPECT_TRUE(signalLog.contains("descriptionChanged(Lab 9)"));
    EXPECT_TRUE(signalLog.contains("verifierModeChanged(false)"));
    EXPECT_TRUE(signalLog.contains("versionChanged()"));
    EXPECT_FALSE(signalLog.contains("imageLoaded()"));
    EXPECT_EQ(model.description(), "Lab 9");
}

// The window's thread only starts the import: with every pool thread busy, the
// call returns before a byte of the file is read, and the document adopted is
// the file as it stands when a pool thread gets to it.
TEST_F(PreferencesExchange, ImportReturnsBeforeTheFileIsRead)
{
    const std::string path = dir.file("import.xml");
    const std::string own = exported("own.xml");
    testsupport::writeFile(path, replaced(own, "Lab 3", "Lab 8"));
    PoolHeld pool;
    model.importPreferences(url(path));
    EXPECT_TRUE(model.hasPendingImage());
    testsupport::writeFile(path, replaced(own, "Lab 3", "Lab 9"));
    pool.release();
    finishImageTask(model);
    EXPECT_EQ(model.description(), "Lab 9");
}

// Export, import and export again write the same bytes, apart from the mark
// that the document was imported, and the file is well-formed XML.
TEST_F(PreferencesExchange, ExportImportExportRoundTrips)
{
    const std::string first = exported("first.xml");
    EXPECT_EQ(testsupport::runCommand("xmllint --noout " + testsupport::shellQuote(dir.file("first.xml"))).exitCode, 0);
    EXPECT_NE(first.find("imported=\"false\""), std::string::npos);

    ASSERT_EQ(messages(import(dir.file("first.xml"))).size(), 1);
    const std::string second = exported("second.xml");
    EXPECT_EQ(second, replaced(first, "imported=\"false\"", "imported=\"true\""));
    ASSERT_EQ(messages(import(dir.file("second.xml"))).size(), 1);
    EXPECT_EQ(exported("third.xml"), second);
    EXPECT_EQ(testsupport::runCommand("xmllint --noout " + testsupport::shellQuote(dir.file("third.xml"))).exitCode, 0);
}

// What the next save writes is the imported document, and a reload reads it.
TEST_F(PreferencesExchange, ImportedDocumentIsSavedIntoTheImage)
{
    const std::string path = dir.file("import.xml");
    testsupport::writeFile(path, replaced(exported("own.xml"), "Lab 3", "Imported"));
    ASSERT_EQ(messages(import(path)).size(), 1);
    const std::string copy = dir.file("copy.iso");
    model.saveAs(url(copy));
    finishImageTask(model);
    ASSERT_TRUE(shown().last().startsWith("successMessageRequested(The image has been successfully saved"));

    const auto section = orvik::createImage(copy, {})->sectionData(orvik::PREFERENCES);
    const std::string saved(section.begin(), std::find(section.begin(), section.end(), 0));
    EXPECT_EQ(saved, exported("after.xml"));
    load(copy);
    EXPECT_EQ(model.description(), "Imported");
}

struct SignatureCase
{
    const char *name;
    std::optional<std::string> keySection;
    bool importedSignature;
    bool expectedSignature;
};

void PrintTo(const SignatureCase &c, std::ostream *out)
{
    *out << c.name;
}

class PreferencesExchangeSignature : public ControllerWithImage, public ::testing::WithParamInterface<SignatureCase>
{};

// As on a load, the imported document's custom signature is on exactly when
// the image holds a key to sign with.
TEST_P(PreferencesExchangeSignature, FollowsTheKeyHeld)
{
    const std::string signature =
        "<report><custom_signature><enabled>true</enabled><label>Lab</label></custom_signature></report>";
    loadImage({preferencesXml("4.5", signature), std::nullopt, GetParam().keySection});
    const std::string path = dir.file("import.xml");
    testsupport::writeFile(path, writtenDocument(preferencesXml("4.5", GetParam().importedSignature ? signature : "")));
    model.importPreferences(url(path));
    finishImageTask(model);
    ASSERT_EQ(shown().size(), 1);

    model.exportPreferences(url(dir.file("after.xml")));
    const orvik::ImagePreferences after(bytes(testsupport::readFile(dir.file("after.xml"))), false, false);
    EXPECT_EQ(after.report.customSignature.enabled.get(), GetParam().expectedSignature);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferencesExchangeSignature,
                         ::testing::Values(SignatureCase{"KeyHeldSignatureOffInFile", std::string("key text"), false,
                                                         true},
                                           SignatureCase{"NoKeySignatureOnInFile", std::string(), true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PreferencesExchange, ExportAppendsTheSuffixUnlessPresentInAnyCase)
{
    const struct
    {
        std::string chosen;
        std::string written;
    } cases[] = {{"conf", "conf.xml"}, {"upper.XML", "upper.XML"}, {"lower.xml", "lower.xml"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        model.exportPreferences(url(dir.file(c.chosen)));
        EXPECT_EQ(shown(), QStringList{"successMessageRequested(Configuration has been successfully exported to "
                                       + qpath(dir.file(c.written)) + ")"});
        EXPECT_TRUE(QFile::exists(qpath(dir.file(c.written))));
    }
    EXPECT_FALSE(QFile::exists(qpath(dir.file("upper.XML.xml"))));
}

// A failed export leaves the file it was to replace as it was.
TEST_F(PreferencesExchange, FailedExportsKeepThePreviousFile)
{
    const std::string target = dir.file("kept.xml");
    testsupport::writeFile(target, "previous");
    {
        FileSizeLimit full(0);
        model.exportPreferences(url(target));
    }
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export configuration to " + qpath(target)
                                   + " (the file system refused the write))"});
    EXPECT_EQ(testsupport::readFile(target), "previous");

    const std::string unwritable = dir.file("no-folder/conf.xml");
    model.exportPreferences(url(unwritable));
    EXPECT_EQ(shown(), QStringList{"errorMessageRequested(Failed to export configuration to " + qpath(unwritable)
                                   + " (the folder does not exist))"});
    EXPECT_FALSE(QFile::exists(qpath(unwritable)));
}

} // namespace
