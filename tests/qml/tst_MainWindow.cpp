#include "TestImages.h"
#include "WindowDriver.h"

#include "CTItem.h"
#include "Startup.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <QVersionNumber>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

QStringList qmlWarnings;

// QML reports binding and type errors as warnings naming the file; the window
// must load and run without any.
void collectQmlWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

const QString verificationStandards =
    QStringLiteral("<verification_standards type=\"array\" key=\"standard\">"
                   "<standard enabled=\"true\" id=\"v\" name=\"Verify\"/></verification_standards>");
const QString availableAccessibility =
    QStringLiteral("<settings><gui><accessibility><available>true</available></accessibility></gui></settings>");

// One document the page table tells apart.
struct Document
{
    QString version;
    bool verifier = false;
    bool accessibility = false;

    bool atLeast(const char *threshold) const
    {
        return QVersionNumber::fromString(version).normalized()
               >= QVersionNumber::fromString(QLatin1String(threshold)).normalized();
    }
    QString name() const { return (verifier ? QStringLiteral("verification-") : QString()) + version; }
};

// The navigation entries in their order, with their page index.
const QStringList entries = {QStringLiteral("General"),
                             QStringLiteral("Process"),
                             QStringLiteral("Workflow"),
                             QStringLiteral("Security"),
                             QStringLiteral("Verification"),
                             QStringLiteral("Hardware tests"),
                             QStringLiteral("Report"),
                             QStringLiteral("Custom fields"),
                             QStringLiteral("Communication"),
                             QStringLiteral("Networking"),
                             QStringLiteral("OS"),
                             QStringLiteral("Debug")};

// The widgets each page shows for `document`, in their order. The test
// documents select the workflow process on the local console and leave the
// external device service off.
QStringList expectedWidgets(const QString &page, const Document &document)
{
    QStringList shown;
    const auto add = [&shown](const char *widget, bool when = true) {
        if (when)
            shown << QLatin1String(widget);
    };
    if (page == QLatin1String("General")) {
        add("ImageInformationWidget");
        add("LocalizationWidget");
        add("ScreensaverWidget");
        add("UserInterfaceWidget", document.atLeast("4.6.0"));
        add("SoundWidget", document.atLeast("4.10.0"));
        add("GeneralDeviceView", document.atLeast("4.6.0"));
        add("AccessibilityWidget", document.atLeast("4.9.0") && document.accessibility);
        add("PreferencesSerializationWidget");
    } else if (page == QLatin1String("Process")) {
        add("ProcessOptionWidget");
        add("ProcessShowMoreWidget");
        add("ProcessConnectedDevicesWidget");
        add("NvmeOverFabricsWidget", document.atLeast("4.10.0"));
    } else if (page == QLatin1String("Workflow")) {
        add("WorkflowOptionsWidget");
        add("WorkflowExternalWidget");
        add("WorkflowEmbeddedWidget");
    } else if (page == QLatin1String("Security")) {
        add("SecurityOptionWidget");
        // The Trusted Platform Module group exists from 4.6.0, for erasure only.
        add("SecurityTpmWidget", !document.verifier && document.atLeast("4.6.0"));
        add("SecurityControllerWidget", !document.verifier);
        add("SecurityDeviceEnrollmentWidget", document.atLeast("4.3.0"));
        add("SecurityFormatWidget", !document.verifier);
        add("SecurityPowerWidget", document.atLeast("3.3.0"));
    } else if (page == QLatin1String("Verification")) {
        add("VerificationWidget");
        add("VerifSkipSectorWidget");
    } else if (page == QLatin1String("Hardware tests")) {
        add("HardwareTestsWidget");
    } else if (page == QLatin1String("Report")) {
        add("ReportSettingsWidget");
        add("ReportSignatureKeyWidget", document.atLeast("3.4.0"));
        add("CustomerWidget", !document.verifier);
        add("OperatorWidget", !document.verifier);
        add("AssetReportWidget", !document.verifier);
        add("FingerprintWidget", !document.verifier);
    } else if (page == QLatin1String("Custom fields")) {
        add("CustomFieldsWidget");
    } else if (page == QLatin1String("Communication")) {
        add("ManagementConsoleWidget");
        add("NetworkShareWidget", document.atLeast("4.6.0"));
        add("VNCRemoteWidget", document.atLeast("4.7.0"));
    } else if (page == QLatin1String("Networking")) {
        add("GlobalNetworkSettingsWidget");
        add("NetworkingWidget");
        add("WirelessWidget");
        add("NetworkProxyWidget");
        add("NetworkSecurityWidget", document.atLeast("3.5.0"));
    } else if (page == QLatin1String("OS")) {
        add("BootingParamsWidget");
        add("CDEjectionWidget");
        add("HybridDBSerializationWidget");
    }
    return shown;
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

// The face of the CJK collection that draws Han characters as a language's readers expect.
QString regionalFace(const QString &locale)
{
    static const QHash<QString, QString> faces{{QStringLiteral("ja_JP"), QStringLiteral("Noto Sans CJK JP")},
                                               {QStringLiteral("ko_KR"), QStringLiteral("Noto Sans CJK KR")},
                                               {QStringLiteral("zh_CN"), QStringLiteral("Noto Sans CJK SC")},
                                               {QStringLiteral("zh_TW"), QStringLiteral("Noto Sans CJK TC")}};
    return faces.value(locale);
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

// Starts the tool's real window as the tool starts it, walks its navigation
// and pages as a user does, and keeps screenshots of every page in the build
// folder for review.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadedImageIsAnnouncedInTheWindow();
    void navigationFitsAndScrollsOnlyBelowTheSmallestSize();
    void pagesShowTheirWidgets_data();
    void pagesShowTheirWidgets();
    void everyLanguageTranslatesThePagesAndOpensItsManual_data();
    void everyLanguageTranslatesThePagesAndOpensItsManual();
    void hanCharactersTakeTheFormOfTheLanguage();
    void languageSwitchKeepsTheSizeTheUserGaveTheWindow();

private:
    QString imageFile(const Document &document);
    QStringList shownWidgets(QQuickItem *page) const;
    void resize(const QSize &size);
    void saveScreenshot(const QString &name);
    void expectNotesLeaveTheFooterButtonsFree();

    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
    CTItem *m_ct = nullptr;
    OpenedUrls m_openedUrls;
};

void tst_MainWindow::initTestCase()
{
    qInstallMessageHandler(collectQmlWarnings);
    startup::setUpApplicationLook();
    QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Lato"));
    QVERIFY(QFile::exists(QStringLiteral(":/Assets/Fonts/NotoSansCJK-Regular.ttc")));
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
    // The manual opens in the system's browser; here the test receives its URL.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_openedUrls, "open");

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    m_ct = m_engine->singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    QVERIFY(m_ct);
}

void tst_MainWindow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

QString tst_MainWindow::imageFile(const Document &document)
{
    QString configuration = document.verifier ? verificationStandards : QString();
    const QString sections = document.accessibility ? availableAccessibility : QString();
    return m_images.image(m_images.preferencesXml(document.version, configuration, sections)).toLocalFile();
}

void tst_MainWindow::resize(const QSize &size)
{
    QQuickWindow *window = m_driver.window();
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    m_driver.settle(300); // the layouts settle and the frame is drawn at the new size
}

void tst_MainWindow::saveScreenshot(const QString &name)
{
    const QImage shot = m_driver.grab();
    QCOMPARE(shot.size(), m_driver.window()->size() * m_driver.window()->devicePixelRatio());
    const QString path = QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name);
    QVERIFY2(shot.save(path), qPrintable(path));
}

QStringList tst_MainWindow::shownWidgets(QQuickItem *page) const
{
    QQuickItem *column = page;
    if (auto *content = page->property("contentItem").value<QQuickItem *>();
        content && !content->childItems().isEmpty())
        column = content->childItems().first();
    QStringList shown;
    const auto children = column->childItems();
    for (QQuickItem *child : children) {
        if (child->isVisible())
            shown << WindowDriver::typeName(child);
    }
    return shown;
}

// A note stays until it fades or is closed: one over the footer's buttons would
// keep the user from loading another image until then.
void tst_MainWindow::expectNotesLeaveTheFooterButtonsFree()
{
    const auto sceneRect = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const QList<QQuickItem *> notes = m_driver.findType(QStringLiteral("CTNotificationPopup"));
    QVERIFY(!notes.isEmpty());
    for (const char *name : {"loadButton", "saveButton", "saveAsButton"}) {
        QQuickItem *button = m_driver.find(QString::fromLatin1(name));
        QVERIFY(button);
        for (QQuickItem *note : notes) {
            QVERIFY2(!note->isVisible() || !sceneRect(note).intersects(sceneRect(button)),
                     qPrintable(QStringLiteral("a note covers %1 at %2x%3")
                                    .arg(QString::fromLatin1(name))
                                    .arg(m_driver.window()->width())
                                    .arg(m_driver.window()->height())));
        }
    }
}

void tst_MainWindow::loadedImageIsAnnouncedInTheWindow()
{
    resize(QSize(1600, 900));
    const QString built = imageFile({QStringLiteral("4.6"), false, false});
    QVERIFY2(!built.isEmpty(), "the test image could not be built");
    // Named as images are: the note names the file, and it is as wide as its name.
    const QString image =
        QFileInfo(built).absolutePath() + QStringLiteral("/kelmora-skorvane-6.10.2-lab-3-erasure.iso");
    QVERIFY(QFile::copy(built, image));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());

    // Only the success note is left: the busy note went with the load.
    QTRY_COMPARE(m_driver.notes(), QStringList(QStringLiteral("Successfully loaded a Kelmora Skorvane image from ")
                                               + QDir::toNativeSeparators(image)));
    m_driver.settle(600); // the note's fade-in
    saveScreenshot(QStringLiteral("main-window-1600x900"));
    expectNotesLeaveTheFooterButtonsFree();
    resize(QSize(1024, 768));
    saveScreenshot(QStringLiteral("main-window-1024x768"));
    expectNotesLeaveTheFooterButtonsFree();

    // The language list names every language in its own script.
    QQuickItem *localeSwitch = m_driver.find(QStringLiteral("localeSwitch"));
    QVERIFY(m_driver.click(localeSwitch));
    m_driver.settle(300);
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
}

// At the window's smallest size the verification product's navigation, its
// longest, shows every entry: the entries give up part of their padding.
// Lower still, on a smaller screen, a scroll bar beside the entries shows it,
// and the last entry can be reached. Nothing of the bar stands elsewhere.
void tst_MainWindow::navigationFitsAndScrollsOnlyBelowTheSmallestSize()
{
    QCOMPARE(m_driver.loadThroughDialog(imageFile({QStringLiteral("4.10"), true, false})), QString());
    QQuickItem *view = m_driver.find(QStringLiteral("navigationView"));
    QQuickItem *bar = m_driver.find(QStringLiteral("navigationScrollBar"));
    QVERIFY(view && bar);
    QQuickItem *os = m_driver.navigationEntry(QStringLiteral("OS"));
    const auto osInView = [&] { return os->mapRectToItem(view, QRectF(0, 0, os->width(), os->height())); };

    for (const QSize &size : {QSize(1600, 900), QSize(1024, 768)}) {
        resize(size);
        QTRY_VERIFY(!bar->isVisible());
        QTRY_VERIFY2(osInView().bottom() <= view->height(), qPrintable(QStringLiteral("%1 px").arg(size.height())));
    }
    saveScreenshot(QStringLiteral("navigation-verification-1024x768"));

    resize(QSize(1024, 480));
    QTRY_VERIFY(bar->isVisible());
    const QRectF barInView = bar->mapRectToItem(view, QRectF(0, 0, bar->width(), bar->height()));
    QCOMPARE(barInView.right(), view->width());
    QVERIFY(barInView.height() > view->height() / 2);
    QVERIFY(osInView().right() <= barInView.left());

    // The checked entry would hide a stray mark: look at the column's top left
    // with another page open.
    QVERIFY(m_driver.openPage(QStringLiteral("Process")));
    m_driver.settle(300);
    const QImage shot = m_driver.grab();
    const QColor background = m_driver.window()->color();
    const QPointF corner = view->mapToScene(QPointF(0, 0)) * m_driver.window()->devicePixelRatio();
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const QColor pixel = shot.pixelColor(int(corner.x()) + x, int(corner.y()) + y);
            QVERIFY2(pixel == background, qPrintable(QStringLiteral("%1 at %2, %3").arg(pixel.name()).arg(x).arg(y)));
        }
    }

    QVERIFY(m_driver.openPage(QStringLiteral("OS")));
    QVERIFY(osInView().top() >= 0 && osInView().bottom() <= view->height());
    saveScreenshot(QStringLiteral("navigation-verification-scrolled-1024x480"));
    resize(QSize(1600, 900));
}

void tst_MainWindow::pagesShowTheirWidgets_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("verifier");
    QTest::addColumn<bool>("customFieldsEnabled");

    // With the workflow process, custom fields belong to the workflow until 4.1.0.
    QTest::newRow("4.0") << QStringLiteral("4.0") << false << false;
    QTest::newRow("4.6") << QStringLiteral("4.6") << false << true;
    QTest::newRow("4.10") << QStringLiteral("4.10") << false << true;
    QTest::newRow("verification 4.10") << QStringLiteral("4.10") << true << true;
}

// Walks the navigation as a user does, opening every page it offers, and
// keeps a screenshot of each.
void tst_MainWindow::pagesShowTheirWidgets()
{
    QFETCH(QString, version);
    QFETCH(bool, verifier);
    QFETCH(bool, customFieldsEnabled);
    const Document document{version, verifier, version == QLatin1String("4.10")};
    QCOMPARE(m_driver.loadThroughDialog(imageFile(document)), QString());
    m_driver.settle(400); // the notes' fade-in, for the screenshots

    for (int index = 1; index <= entries.size(); ++index) {
        const QString &text = entries.at(index - 1);
        QQuickItem *entry = m_driver.navigationEntry(text);
        QVERIFY2(entry, qPrintable(text));
        QCOMPARE(entry->property("index").toInt(), index);
        const bool shown = text == QLatin1String("Verification") ? verifier : text != QLatin1String("Debug");
        QCOMPARE(entry->isVisible(), shown);
        if (!shown)
            continue;
        const bool enabled = text != QLatin1String("Custom fields") || customFieldsEnabled;
        QCOMPARE(entry->isEnabled(), enabled);
        if (!enabled)
            continue;

        QVERIFY2(m_driver.openPage(text), qPrintable(text));
        QQuickItem *page = m_driver.currentPage();
        QVERIFY(page);
        QCOMPARE(page, m_driver.page(index));
        QCOMPARE(shownWidgets(page).join(QLatin1String(", ")),
                 expectedWidgets(text, document).join(QLatin1String(", ")));
        m_driver.settle(100);
        QString name = text.toLower();
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        saveScreenshot(QStringLiteral("page-%1-%2").arg(document.name(), name));
    }
}

void tst_MainWindow::everyLanguageTranslatesThePagesAndOpensItsManual_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("manual");

    // The manual is written in five languages; the others read the English one.
    QTest::newRow("de_DE") << "de_DE"
                           << "de-DE";
    QTest::newRow("en_US") << "en_US"
                           << "en-US";
    QTest::newRow("es_ES") << "es_ES"
                           << "es-ES";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "fr-FR";
    QTest::newRow("hu_HU") << "hu_HU"
                           << "en-US";
    QTest::newRow("it_IT") << "it_IT"
                           << "en-US";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "ja-JP";
    QTest::newRow("ko_KR") << "ko_KR"
                           << "en-US";
    QTest::newRow("pl_PL") << "pl_PL"
                           << "en-US";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "en-US";
    QTest::newRow("ru_RU") << "ru_RU"
                           << "en-US";
    QTest::newRow("sk_SK") << "sk_SK"
                           << "en-US";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "en-US";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "en-US";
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
        collectTexts(m_driver.window()->contentItem(), texts);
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
        QVERIFY2(shown.contains(translated),
                 qPrintable(QStringLiteral("[%1] \"%2\" is not shown as \"%3\"")
                                .arg(QLatin1String(context), QLatin1String(source), translated)));
        // Every text draws with the font of the window's language.
        QQuickItem *item = findTextItem(m_driver.window()->contentItem(), translated);
        QVERIFY(item);
        const QFont font = item->property("font").value<QFont>();
        QVERIFY2(font.family() == startup::windowFontFamily(QLocale(locale)),
                 qPrintable(QStringLiteral("\"%1\" draws with %2").arg(translated, font.family())));
        if (!regionalFace(locale).isEmpty()) {
            QStringList families = drawingFamilies(translated, font);
            families.removeDuplicates();
            // Runs of Lato's own glyphs (spaces, digits) name the whole family list.
            QStringList cjkFaces;
            std::copy_if(families.begin(), families.end(), std::back_inserter(cjkFaces),
                         [](const QString &family) { return family.startsWith(QLatin1String("Noto Sans CJK ")); });
            QVERIFY2(cjkFaces == QStringList{regionalFace(locale)},
                     qPrintable(translated + ": " + families.join(", ")));
        }
    }

    // The language names in Chinese, Japanese and Korean draw with the CJK
    // fonts the tool ships, every glyph present, each in its own language's form.
    for (const char *cjkLocale : {"ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
        const QString name = QCoreApplication::translate("AvailableLocaleList", cjkLocale);
        QStringList families = drawingFamilies(name, QFont(m_ct->fontFamilyFor(QLatin1String(cjkLocale))));
        families.removeDuplicates();
        QCOMPARE(families, QStringList{regionalFace(QLatin1String(cjkLocale))});
    }

    // The help button hands its manual to the browser.
    m_openedUrls.urls.clear();
    QQuickItem *helpButton = m_driver.window()->findChild<QQuickItem *>(QStringLiteral("helpButton"));
    QVERIFY(helpButton);
    QTest::mouseClick(m_driver.window(), Qt::LeftButton, {},
                      helpButton->mapToScene(QPointF(helpButton->width() / 2, helpButton->height() / 2)).toPoint());
    QTRY_COMPARE(m_openedUrls.urls.size(), 1);
    const QUrl opened = m_openedUrls.urls.first();
    QCOMPARE(opened.scheme(), QStringLiteral("https"));
    QCOMPARE(opened.path(),
             QStringLiteral("/products/erasure/skorvane_configuration_tool/manuals/SKVCT_Manual_%1.pdf").arg(manual));

    if (QStringList{"de_DE", "ja_JP", "ko_KR", "zh_TW"}.contains(locale)) {
        QVERIFY(m_driver.openPage(QCoreApplication::translate("ButtonsPanel", "General")));
        QTest::qWait(300); // the frame is drawn in the new language
        saveScreenshot(QStringLiteral("general-page-%1").arg(locale));
    }
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

// One Han character, drawn in each language's font: Simplified and Traditional Chinese
// and Japanese each give it an outline of their own, while Latin letters stay Lato's.
void tst_MainWindow::hanCharactersTakeTheFormOfTheLanguage()
{
    const QString bone = QString::fromUtf8("\xe9\xaa\xa8"); // U+9AA8
    QHash<QString, QPainterPath> outlines;
    for (const QString locale : {"ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
        QFont font(startup::windowFontFamily(QLocale(locale)));
        font.setPixelSize(40);
        QTextLayout layout(bone, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().rawFont().familyName(), regionalFace(locale));
        outlines.insert(locale, runs.first().rawFont().pathForGlyph(runs.first().glyphIndexes().first()));

        QFont lato(QStringLiteral("Lato"));
        lato.setPixelSize(40);
        QCOMPARE(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Window")),
                 QFontMetricsF(lato).horizontalAdvance(QStringLiteral("Window")));
    }
    QVERIFY(outlines.value("zh_CN") != outlines.value("zh_TW"));
    QVERIFY(outlines.value("zh_CN") != outlines.value("ja_JP"));
    QVERIFY(outlines.value("zh_TW") != outlines.value("ja_JP"));
}

// A language switch evaluates the window's bindings anew: a size the user gave
// the window must not go back to the one it opened with.
void tst_MainWindow::languageSwitchKeepsTheSizeTheUserGaveTheWindow()
{
    const QSize chosen(1100, 800);
    resize(chosen);
    for (const char *locale : {"de_DE", "en_US"}) {
        QVERIFY(m_ct->setProperty("locale", QString::fromLatin1(locale)));
        QCOMPARE(m_ct->locale(), QString::fromLatin1(locale));
        m_driver.settle(100);
        QCOMPARE(m_driver.window()->size(), chosen);
    }
}

QTEST_MAIN(tst_MainWindow)

#include "tst_MainWindow.moc"
