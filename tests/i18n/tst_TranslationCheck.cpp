// The translation check itself, on a small code base of its own: lupdate extracts
// its texts, and each faulty translation source must be reported by file, context
// and text.
#include "TestSupport.h"
#include "TranslationCheck.h"

#include <QString>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using namespace translationcheck;

// The translation is raw XML, so a case can set a type attribute or numerusforms directly.
struct FixtureMessage
{
    QString context;
    QString source;
    QString translation; // the <translation> element, written as it stands
};

// The fixture code's texts, translated completely.
QVector<FixtureMessage> completeMessages()
{
    // The order matters: cases remove or edit index 1, "Load", and the expected reports follow
    // catalogue order. The four texts are the ones SetUpTestSuite writes into the fixture code.
    return {
        {"Notifications", "Failed to load %1", "<translation>Laden von %1 fehlgeschlagen</translation>"},
        {"Panel", "Load", "<translation>Laden</translation>"},
        {"Panel", "Saved %1 of %2", "<translation>%1 von %2 gespeichert</translation>"},
        {"Panel", "%n file(s)",
         "<translation><numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform></translation>"},
    };
}

std::string tsFile(const QVector<FixtureMessage> &messages)
{
    QString xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n";
    for (const FixtureMessage &message : messages) {
        // A source containing %n is marked numerus="yes". Each message gets its own context
        // element, so one context name can repeat; readCatalogue reads each context separately.
        const bool plural = message.source.contains("%n");
        xml += QString("<context><name>%1</name><message%2><source>%3</source>%4</message></context>\n")
                   .arg(message.context, plural ? " numerus=\"yes\"" : "", message.source, message.translation);
    }
    return (xml + "</TS>\n").toStdString();
}

// name also becomes the test's name; expected lists the report lines in the exact order problems
// returns them.
struct CheckCase
{
    const char *name;
    std::function<void(QVector<FixtureMessage> &)> change;
    QStringList expected;
};

// gtest finds this by argument-dependent lookup and prints only the case name for a failing
// parameter.
void PrintTo(const CheckCase &checkCase, std::ostream *out)
{
    *out << checkCase.name;
}

// Every fixture source is unique, so exactly one message changes.
void setTranslation(QVector<FixtureMessage> &messages, const QString &source, const QString &translation)
{
    for (FixtureMessage &message : messages) {
        if (message.source == source)
            message.translation = translation;
    }
}

const CheckCase checkCases[] = {
    {"Complete", [](QVector<FixtureMessage> &) {}, {}},
    {"Unfinished",
     [](QVector<FixtureMessage> &m) {
         // The text is present, yet the unfinished type alone is reported.
         setTranslation(m, "Load", "<translation type=\"unfinished\">Laden</translation>");
     },
     {"language_de_DE.ts: [Panel] \"Load\": unfinished translation"}},
    {"Empty",
     [](QVector<FixtureMessage> &m) { setTranslation(m, "Load", "<translation> </translation>"); },
     {"language_de_DE.ts: [Panel] \"Load\": empty translation"}},
    {"EmptyPluralForm",
     [](QVector<FixtureMessage> &m) {
         // One empty plural form is enough for an empty-translation report, even though the other
         // form is filled.
         setTranslation(m, "%n file(s)",
                        "<translation><numerusform>%n Datei</numerusform><numerusform></numerusform></translation>");
     },
     {"language_de_DE.ts: [Panel] \"%n file(s)\": empty translation"}},
    {"NewTextOfTheCode",
     [](QVector<FixtureMessage> &m) { m.removeAt(1); },
     {"language_de_DE.ts: [Panel] \"Load\": text of the code missing from the file"}},
    {"TextInAnotherContext",
     [](QVector<FixtureMessage> &m) { m[1].context = "Footer"; },
     {"language_de_DE.ts: [Panel] \"Load\": text of the code missing from the file",
      "language_de_DE.ts: [Footer] \"Load\": no longer in the code"}},
    {"TextNoLongerInTheCode",
     [](QVector<FixtureMessage> &m) {
         // "Quit" is not in the fixture code, so this message reaches the final pass of
         // differencesFromCode.
         m.append({"Panel", "Quit", "<translation>Beenden</translation>"});
     },
     {"language_de_DE.ts: [Panel] \"Quit\": no longer in the code"}},
    {"VanishedText",
     [](QVector<FixtureMessage> &m) {
         // Being vanished, it is reported once with its mark and kept out of the plain "no longer
         // in the code" pass.
         m.append({"Panel", "Quit", "<translation type=\"vanished\">Beenden</translation>"});
     },
     {"language_de_DE.ts: [Panel] \"Quit\": no longer in the code (marked vanished)"}},
    {"DroppedPlaceholder",
     [](QVector<FixtureMessage> &m) {
         // The lists are joined with spaces in the report: {%1} against {%1 %2}.
         setTranslation(m, "Saved %1 of %2", "<translation>%1 gespeichert</translation>");
     },
     {"language_de_DE.ts: [Panel] \"Saved %1 of %2\": translation \"%1 gespeichert\" has the placeholders {%1}, its "
      "source {%1 %2}"}},
    {"ForeignPlaceholder",
     [](QVector<FixtureMessage> &m) {
         // The counts match but the numbers do not, so this is still reported.
         setTranslation(m, "Failed to load %1", "<translation>%2 nicht geladen</translation>");
     },
     {"language_de_DE.ts: [Notifications] \"Failed to load %1\": translation \"%2 nicht geladen\" has the placeholders "
      "{%2}, "
      "its source {%1}"}},
    {"ReorderedAndLocalizedPlaceholders",
     [](QVector<FixtureMessage> &m) {
         // Reordering and %L1 give the same set {%1, %2}, so nothing is reported.
         setTranslation(m, "Saved %1 of %2", "<translation>Von %2: %L1 gespeichert</translation>");
     },
     {}},
};

// The fixture code and its extracted catalogue are shared by all cases, so lupdate runs once per
// suite.
class TranslationCheckOnFixture : public ::testing::TestWithParam<CheckCase>
{
protected:
    static void SetUpTestSuite()
    {
        // The static pointers live from here until TearDownTestSuite deletes them.
        s_code = new testsupport::TempDir;
        // lupdate uses the QML file's base name as the context, so these three texts land in
        // "Panel"; the count argument makes "%n file(s)" a plural message.
        testsupport::writeFile(s_code->file("Panel.qml"),
                               "import QtQuick 2.14\nText {\n"
                               "    property int count: 2\n"
                               "    text: qsTr(\"Load\") + qsTr(\"Saved %1 of %2\").arg(1).arg(2)\n"
                               "    property string files: qsTr(\"%n file(s)\", \"\", count)\n}\n");
        // QT_TRANSLATE_NOOP names its context explicitly: "Notifications".
        testsupport::writeFile(s_code->file("notifications.cpp"),
                               "const char *text = QT_TRANSLATE_NOOP(\"Notifications\", \"Failed to load %1\");\n");
        s_extracted = new Catalogue(extractFromCode(LUPDATE, QString::fromStdString(s_code->path()), {"."}, "cpp,qml",
                                                    QString::fromStdString(s_code->file("extracted.ts"))));
    }
    static void TearDownTestSuite()
    {
        delete s_extracted;
        delete s_code;
    }

    static inline testsupport::TempDir *s_code = nullptr;
    static inline Catalogue *s_extracted = nullptr;
};

TEST_P(TranslationCheckOnFixture, ReportsEachFaultByFileContextAndText)
{
    // If extraction failed, every case would fail with misleading reports, so this is checked
    // first.
    ASSERT_TRUE(s_extracted->error.isEmpty()) << s_extracted->error.toStdString();
    // Three texts come from Panel.qml and one from notifications.cpp.
    ASSERT_EQ(s_extracted->messages.size(), 4);

    QVector<FixtureMessage> messages = completeMessages();
    // Each case edits its own fresh copy of the complete messages.
    GetParam().change(messages);
    testsupport::TempDir dir;
    // The file name must be language_de_DE.ts because the expected lines begin with it.
    testsupport::writeFile(dir.file("language_de_DE.ts"), tsFile(messages));

    const QStringList found =
        problems(readCatalogue(QString::fromStdString(dir.file("language_de_DE.ts"))), *s_extracted);
    // The whole list is compared, so the order and the number of reports matter as well.
    EXPECT_EQ(found, GetParam().expected) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, TranslationCheckOnFixture, ::testing::ValuesIn(checkCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TranslationCheck, FileThatIsNoTranslationSourceIsReported)
{
    testsupport::TempDir dir;
    // The truncated XML makes the reader fail at the end of input, which sets the catalogue's
    // error.
    testsupport::writeFile(dir.file("language_de_DE.ts"), "<TS><context><name>Panel</name><message>");
    const Catalogue broken = readCatalogue(QString::fromStdString(dir.file("language_de_DE.ts")));
    ASSERT_FALSE(broken.error.isEmpty());
    // The empty code catalogue has no error, so the broken file's error is the only line.
    EXPECT_EQ(problems(broken, Catalogue{}), QStringList{broken.error});
    EXPECT_TRUE(broken.error.startsWith("language_de_DE.ts: line ")) << broken.error.toStdString();

    // A file that cannot be opened also sets the error; that message names the full path.
    EXPECT_EQ(readCatalogue(QString::fromStdString(dir.file("missing.ts"))).error.isEmpty(), false);
}

} // namespace
