// The run-time language switch: translations compiled by lrelease at test time,
// the locale kept on a failed switch, and the singleton's view of it: Translator
// and CTItem.
#include "CTItem.h"
#include "TestSupport.h"
#include "Translator.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using testsupport::shellQuote;

// Compiles a translation of "Version %1" (context CTItem) for `locale` into `folder`.
void compileTranslation(const std::string &folder, const std::string &locale, const std::string &translation)
{
    const std::string ts = folder + "/language_" + locale + ".ts";
    testsupport::writeFile(
        ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + locale
                + "\">\n<context><name>CTItem</name><message><source>Version %1</source>"
                  "<translation>"
                + translation + "</translation></message></context>\n</TS>\n");
    const auto compiled = testsupport::runCommand("/usr/lib/qt5/bin/lrelease -silent " + shellQuote(ts));
    ASSERT_EQ(compiled.exitCode, 0);
}

// Collects the warnings Qt logs while it lives.
class WarningLog
{
public:
    WarningLog() { s_lines.clear(), m_previous = qInstallMessageHandler(collect); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    const QStringList &lines() const { return s_lines; }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            s_lines.append(text);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

class TranslatorSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compileTranslation(dir.path(), "de_DE", "Fassung %1");
        compileTranslation(dir.path(), "ja_JP", "バージョン %1");
    }

    QString pattern() const { return QString::fromStdString(dir.path()) + "/language_%1"; }
    static QString version() { return QCoreApplication::translate("CTItem", "Version %1"); }

    testsupport::TempDir dir;
    QQmlEngine engine;
};

TEST_F(TranslatorSwitch, InstallsTheLocalesTranslationAndReplacesThePreviousOne)
{
    Localization::Translator translator(&engine, QLocale("de_DE"), pattern());
    // The first load waits for the event loop.
    EXPECT_EQ(version(), "Version %1");
    QCoreApplication::processEvents();
    EXPECT_EQ(version(), "Fassung %1");

    EXPECT_TRUE(translator.setLocale(QLocale("ja_JP")));
    EXPECT_EQ(translator.locale().name(), "ja_JP");
    EXPECT_EQ(version(), QStringLiteral("バージョン %1"));
    EXPECT_TRUE(translator.setLocale(QLocale("ja_JP")));
}

TEST_F(TranslatorSwitch, MissingTranslationKeepsTheLocaleAndLogsBehindThePreviousLocale)
{
    Localization::Translator translator(&engine, QLocale("de_DE"), pattern());
    QCoreApplication::processEvents();
    WarningLog warnings;

    EXPECT_FALSE(translator.setLocale(QLocale("fr_FR")));
    EXPECT_EQ(translator.locale().name(), "de_DE");
    ASSERT_EQ(warnings.lines().size(), 1);
    EXPECT_TRUE(warnings.lines().first().startsWith("[Translator de_DE] Failed loading the translation file"));
    EXPECT_TRUE(warnings.lines().first().contains("language_fr_FR"));
}

TEST_F(TranslatorSwitch, WithoutEngineNothingLoads)
{
    Localization::Translator translator(nullptr, QLocale("de_DE"), pattern());
    WarningLog warnings;
    EXPECT_FALSE(translator.load(QLocale("de_DE")));
    EXPECT_EQ(warnings.lines(), QStringList{"[Translator de_DE] QML engine is a nullptr!"});
}

// The singleton announces a switch even when the translation is missing, so the
// window's language choice returns to the locale still in use.
TEST(CTItemLocale, StartsInEnglishAndAnnouncesEverySwitchToAnotherLocale)
{
    QQmlEngine engine;
    CTItem ct(&engine);
    QSignalSpy switched(&ct, &CTItem::localeChanged);
    EXPECT_EQ(ct.locale(), "en_US");
    EXPECT_EQ(ct.version(), "Version 3.10.0");
    EXPECT_FALSE(ct.debug());

    ct.setLocale("en_US");
    EXPECT_EQ(switched.count(), 0);
    ct.setLocale("xx_YY_no_translation");
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(ct.locale(), "en_US");
}

} // namespace
