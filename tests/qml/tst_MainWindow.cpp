#include "CTItem.h"
#include "Model.h"
#include "Startup.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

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

} // namespace

// Starts the tool's real window, loads an image built with xorriso and keeps
// screenshots of the result in the build folder for review.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadedImageIsAnnouncedInTheWindow();

private:
    QString makeImage();
    void saveScreenshot(const QString &name);
    void resize(const QSize &size);

    QTemporaryDir m_folder;
    QQuickWindow *m_window = nullptr;
};

void tst_MainWindow::initTestCase()
{
    QVERIFY(m_folder.isValid());
    qInstallMessageHandler(collectQmlWarnings);
    startup::setUpApplicationLook();
    QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Lato"));
    QVERIFY(QFile::exists(QStringLiteral(":/Assets/Fonts/NotoSansCJK-Regular.ttc")));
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

    QQmlApplicationEngine engine;
    startup::setUpEngine(engine);
    engine.load(startup::mainQml());
    QCOMPARE(engine.rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    auto *ct = engine.singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    QVERIFY(ct);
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

    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_MainWindow)

#include "tst_MainWindow.moc"
