#include "WindowDriver.h"

#include "Startup.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QScreen>
#include <QtTest>

#include <memory>

// On a screen smaller than the window's own size (the test runs on a
// 1024 x 768 screen of its own) the window starts no larger than the screen,
// and what the user needs first stands within it.
class tst_SmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFitsTheScreen();
    void footerAndHeaderControlsAreWithinTheWindow_data();
    void footerAndHeaderControlsAreWithinTheWindow();

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
};

void tst_SmallScreen::initTestCase()
{
    startup::setUpApplicationLook();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen.width() >= 1600 && screen.height() >= 900)
        QSKIP("the screen has room for the whole window; this test needs a smaller one");
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
}

void tst_SmallScreen::windowFitsTheScreen()
{
    QQuickWindow *window = m_driver.window();
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(window->width() <= available.width() && window->height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(window->minimumWidth() <= available.width());
    QVERIFY(window->minimumHeight() <= available.height());
    // As large as the screen allows, up to the window's own size.
    QCOMPARE(window->width(), qMin(1600, available.width()));
    QCOMPARE(window->height(), qMin(900, available.height()));
}

void tst_SmallScreen::footerAndHeaderControlsAreWithinTheWindow_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"loadButton", "saveButton", "saveAsButton", "localeSwitch"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_SmallScreen::footerAndHeaderControlsAreWithinTheWindow()
{
    QFETCH(QString, control);
    QQuickItem *item = m_driver.find(control);
    QVERIFY(item);
    const QRectF window(QPointF(0, 0), m_driver.window()->size());
    QTRY_VERIFY2(window.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))),
                 qPrintable(control));
}

QTEST_MAIN(tst_SmallScreen)

#include "tst_SmallScreen.moc"
