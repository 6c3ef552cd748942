#include "CTItem.h"
#include "Model.h"
#include "Startup.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// A document of the kind a product image carries, with a description and a
// product version for the General page to show.
const char *const preferencesXml = R"(<root>
  <kelmora type="orvik-preferences" version="4.6.0"/>
  <version><generation>7</generation><major>5</major><minor>0</minor></version>
  <image><description>Lab bench image</description></image>
  <locales type="array" key="locale"><locale>en_US</locale><locale selected="true">de_DE</locale></locales>
  <layouts type="array" key="layout"><layout>us</layout><layout selected="true">de</layout></layouts>
</root>
)";

QStringList qmlWarnings;

// QML reports binding and type errors as warnings naming the file; the window
// must load and run without any.
void collectQmlWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

// Every text and group-box title the window holds, shown or not.
void collectTexts(QQuickItem *item, QStringList &texts)
{
    for (const char *property : {"text", "title"}) {
        const QVariant value = item->property(property);
        if (value.type() == QVariant::String)
            texts << value.toString();
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

QQuickItem *findTextItem(QQuickItem *item, const QString &text)
{
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findTextItem(child, text))
            return found;
    }
    return nullptr;
}

// The families Qt draws `text` with in `font`, one per run; fails on a glyph the
// font lacks, which would show as a box.
QStringList drawingFamilies(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end())
            return {QStringLiteral("a missing glyph in ") + run.rawFont().familyName()};
        families << run.rawFont().familyName();
    }
    return families;
}

// Receives the URLs the window hands to the system's browser.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// Starts the tool's real window, loads an image built with xorriso, switches
// through every language and keeps screenshots of the result in the build
// folder for review.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadedImageIsAnnouncedInTheWindow();
    void everyLanguageTranslatesThePagesAndOpensItsManual_data();
    void everyLanguageTranslatesThePagesAndOpensItsManual();

private:
    QString makeImage();
    void saveScreenshot(const QString &name);
    void resize(const QSize &size);

    QTemporaryDir m_folder;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    CTItem *m_ct = nullptr;
    OpenedUrls m_openedUrls;
};

void tst_MainWindow::initTestCase()
{
    QVERIFY(m_folder.isValid());
    qInstallMessageHandler(collectQmlWarnings);
    startup::setUpApplicationLook();
    QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Lato"));
    QVERIFY(QFile::exists(QStringLiteral(":/Assets/Fonts/NotoSansCJK-Regular.ttc")));
    // The manual opens in the system's browser; here the test receives its URL.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_openedUrls, "open");

    m_engine = std::make_unique<QQmlApplicationEngine>();
    startup::setUpEngine(*m_engine);
    m_engine->load(startup::mainQml());
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_ct = m_engine->singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    QVERIFY(m_ct);
}

void tst_MainWindow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    m_engine.reset();
}

QString tst_MainWindow::makeImage()
{
    QFile preferences(m_folder.filePath(QStringLiteral("preferences.xml")));
    if (!preferences.open(QIODevice::WriteOnly) || preferences.write(preferencesXml) < 0)
        return {};
    preferences.close();

    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PREFERENCES_XML"), preferences.fileName());
    environment.insert(QStringLiteral("PREFERENCES_ROOM"), QStringLiteral("65536"));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(IMAGE_SCRIPT), {m_folder.path()});
    if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        return {};
    return m_folder.filePath(QStringLiteral("boot.iso"));
}

void tst_MainWindow::resize(const QSize &size)
{
    m_window->resize(size);
    QTRY_COMPARE(m_window->size(), size);
    QTest::qWait(300); // the layouts settle and the frame is drawn at the new size
}

void tst_MainWindow::saveScreenshot(const QString &name)
{
    const QImage shot = m_window->grabWindow();
    QCOMPARE(shot.size(), m_window->size() * m_window->devicePixelRatio());
    const QString path = QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name);
    QVERIFY2(shot.save(path), qPrintable(path));
    qInfo("Screenshot: %s", qPrintable(path));
}

void tst_MainWindow::loadedImageIsAnnouncedInTheWindow()
{
    const QString image = makeImage();
    QVERIFY2(!image.isEmpty(), "the test image could not be built");
    CTItem *ct = m_ct;
    auto *notifications = m_window->findChild<QQuickItem *>(QStringLiteral("notifications"));
    QVERIFY(notifications);

    QSignalSpy succeeded(ct->model(), &orvik::image_configuration::Model::successMessageRequested);
    ct->model()->load(QUrl::fromLocalFile(image));
    QVERIFY(succeeded.wait(60000));
    QVERIFY(succeeded.first().first().toString().startsWith(QLatin1String("Successfully loaded a Kelmora Skorvane image from ")));
    QVERIFY(ct->model()->hasImage());

    // Only the success note is left: the busy note went with the load.
    QTRY_COMPARE(notifications->property("count").toInt(), 1);
    QTest::qWait(600); // the note's fade-in
    resize(QSize(1600, 900));
    saveScreenshot(QStringLiteral("main-window-1600x900"));
    resize(QSize(1024, 768));
    saveScreenshot(QStringLiteral("main-window-1024x768"));

    // The language list names every language in its own script.
    auto *localeSwitch = m_window->findChild<QQuickItem *>(QStringLiteral("localeSwitch"));
    QVERIFY(localeSwitch);
    const QPointF centre = localeSwitch->mapToScene(QPointF(localeSwitch->width() / 2, localeSwitch->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(300);
    saveScreenshot(QStringLiteral("main-window-languages-1024x768"));
    QObject *languageList = nullptr;
    for (QObject *child : localeSwitch->findChildren<QObject *>()) {
        if (child->inherits("QQuickPopup"))
            languageList = child;
    }
    QVERIFY(languageList);
    QTRY_VERIFY(languageList->property("opened").toBool());
    QVERIFY(QMetaObject::invokeMethod(languageList, "close"));
    QTRY_VERIFY(!languageList->property("visible").toBool());

    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

void tst_MainWindow::everyLanguageTranslatesThePagesAndOpensItsManual_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("manual");

    // The manual is written in five languages; the others read the English one.
    QTest::newRow("de_DE") << "de_DE" << "de-DE";
    QTest::newRow("en_US") << "en_US" << "en-US";
    QTest::newRow("es_ES") << "es_ES" << "es-ES";
    QTest::newRow("fr_FR") << "fr_FR" << "fr-FR";
    QTest::newRow("hu_HU") << "hu_HU" << "en-US";
    QTest::newRow("it_IT") << "it_IT" << "en-US";
    QTest::newRow("ja_JP") << "ja_JP" << "ja-JP";
    QTest::newRow("ko_KR") << "ko_KR" << "en-US";
    QTest::newRow("pl_PL") << "pl_PL" << "en-US";
    QTest::newRow("pt_BR") << "pt_BR" << "en-US";
    QTest::newRow("ru_RU") << "ru_RU" << "en-US";
    QTest::newRow("sk_SK") << "sk_SK" << "en-US";
    QTest::newRow("zh_CN") << "zh_CN" << "en-US";
    QTest::newRow("zh_TW") << "zh_TW" << "en-US";
}

void tst_MainWindow::everyLanguageTranslatesThePagesAndOpensItsManual()
{
    QFETCH(QString, locale);
    QFETCH(QString, manual);
    resize(QSize(1600, 900));

    QVERIFY(m_ct->setProperty("locale", locale));
    QCOMPARE(m_ct->locale(), locale);

    // Texts of the header, the navigation, the footer and several pages read as
    // the installed translation has them.
    const QStringList shown = [this] {
        QStringList texts;
        collectTexts(m_window->contentItem(), texts);
        return texts;
    }();
    const QString languageName = QCoreApplication::translate("AvailableLocaleList", qPrintable(locale));
    QVERIFY2(languageName != locale, "no language name: the translation did not load");
    const QByteArray localeName = locale.toLatin1();
    const std::pair<const char *, const char *> texts[] = {
        {"AvailableLocaleList", localeName.constData()},
        {"CTHelpButton", "Help"},
        {"ButtonsPanel", "General"},
        {"ButtonsPanel", "Hardware tests"},
        {"FooterPanel", "Save as"},
        {"ImageInformationWidget", "Usage description"},
        {"LocalizationWidget", "Localization settings"},
        {"ScreensaverWidget", "Screensaver settings"},
        {"ProcessOptionWidget", "Process options"},
        {"NetworkingWidget", "Subnet mask"},
        {"BootingParamsWidget", "Boot options"},
    };
    for (const auto &[context, source] : texts) {
        const QString translated = QCoreApplication::translate(context, source);
        QVERIFY2(shown.contains(translated), qPrintable(QStringLiteral("[%1] \"%2\" is not shown as \"%3\"")
                                                            .arg(QLatin1String(context), QLatin1String(source), translated)));
    }

    // The language names in Chinese, Japanese and Korean draw with the CJK
    // fonts the tool ships, every glyph present.
    QQuickItem *languageText = findTextItem(m_window->contentItem(), languageName);
    QVERIFY(languageText);
    for (const char *cjkLocale : {"ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
        const QString name = QCoreApplication::translate("AvailableLocaleList", cjkLocale);
        QStringList families = drawingFamilies(name, languageText->property("font").value<QFont>());
        families.removeDuplicates();
        QCOMPARE(families.size(), 1);
        QVERIFY2(families.first().startsWith(QLatin1String("Noto Sans CJK ")), qPrintable(families.first()));
    }

    // The help button hands its manual to the browser.
    m_openedUrls.urls.clear();
    QQuickItem *helpButton = m_window->findChild<QQuickItem *>(QStringLiteral("helpButton"));
    QVERIFY(helpButton);
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      helpButton->mapToScene(QPointF(helpButton->width() / 2, helpButton->height() / 2)).toPoint());
    QTRY_COMPARE(m_openedUrls.urls.size(), 1);
    const QUrl opened = m_openedUrls.urls.first();
    QCOMPARE(opened.scheme(), QStringLiteral("https"));
    QCOMPARE(opened.path(), QStringLiteral("/products/erasure/skorvane_configuration_tool/manuals/SKVCT_Manual_%1.pdf").arg(manual));

    if (QStringList{"de_DE", "ja_JP", "ko_KR", "zh_TW"}.contains(locale)) {
        QTest::qWait(300); // the frame is drawn in the new language
        saveScreenshot(QStringLiteral("general-page-%1").arg(locale));
    }
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_MainWindow)

#include "tst_MainWindow.moc"
