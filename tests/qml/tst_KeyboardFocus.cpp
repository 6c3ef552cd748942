#include "TestImages.h"
#include "WindowDriver.h"

#include "Startup.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

// The keyboard as a user without a mouse meets it: Tab brings every control
// it reaches into view, and the focus follows the page shown.
class tst_KeyboardFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabScrollsTheFocusedControlIntoView_data();
    void tabScrollsTheFocusedControlIntoView();
    void focusFollowsThePageShown();
    void focusGoesToTheFirstPageAfterALoad();

private:
    QQuickItem *focused() const { return m_driver.window()->activeFocusItem(); }

    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
};

void tst_KeyboardFocus::initTestCase()
{
    startup::setUpApplicationLook();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    m_driver.window()->resize(1024, 768);
    QTRY_COMPARE(m_driver.window()->size(), QSize(1024, 768));
    m_driver.settle(300); // the layouts settle at the new size
    QCOMPARE(m_driver.loadThroughDialog(m_images.fullImage(QStringLiteral("4.10")).toLocalFile()), QString());
}

void tst_KeyboardFocus::tabScrollsTheFocusedControlIntoView_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"General", "Process", "Security", "Report", "Communication", "Networking", "OS"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

// Every control Tab reaches on a page taller than the window is shown whole,
// down to the last one and back up with Shift+Tab.
void tst_KeyboardFocus::tabScrollsTheFocusedControlIntoView()
{
    QFETCH(QString, page);
    QVERIFY(m_driver.openPage(page));
    QQuickItem *view = m_driver.currentPage();
    QVERIFY(view);
    QTRY_VERIFY(isInside(focused(), view));
    const qreal room = view->property("contentHeight").toReal() - view->height();

    qreal lowest = 0;
    int reachedForward = 0;
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        for (int step = 0; step < 300; ++step) {
            QTest::keyClick(m_driver.window(), Qt::Key_Tab, modifiers);
            QQuickItem *item = focused();
            if (!isInside(item, view))
                break;
            if (modifiers == Qt::NoModifier)
                ++reachedForward;
            // The page may glide there: the control is in view once it stops.
            QTRY_VERIFY(!view->property("moving").toBool());
            // Whole from top to bottom; how far a control reaches to the
            // right is the page layout's matter.
            const QRectF area = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
            const QRectF shown(0, 0, view->width(), view->height());
            QVERIFY2(area.height() > shown.height() || (area.top() >= 0 && area.bottom() <= shown.height()),
                     qPrintable(QStringLiteral("%1 (%2) at %3,%4 %5x%6 in a page of %7x%8")
                                    .arg(WindowDriver::typeName(item), item->objectName())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(shown.width())
                                    .arg(shown.height())));
            lowest = qMax(lowest, view->property("contentY").toReal());
        }
        // Back into the page for the way up.
        if (modifiers == Qt::NoModifier)
            QTest::keyClick(m_driver.window(), Qt::Key_Tab, Qt::ShiftModifier);
    }
    QVERIFY2(reachedForward > 0, "Tab from the page shown reached none of its controls");
    if (room > 100)
        QVERIFY2(lowest > 0, "the page never scrolled");
}

// A field left focused on one page takes no typing once another page shows.
void tst_KeyboardFocus::focusFollowsThePageShown()
{
    QVERIFY(m_driver.openPage(QStringLiteral("General")));
    QQuickItem *description = m_driver.find(QStringLiteral("description"), m_driver.currentPage());
    QVERIFY(description);
    QVERIFY(m_driver.click(description));
    QVERIFY(description->hasActiveFocus());
    const QString text = description->property("text").toString();

    QVERIFY(m_driver.openPage(QStringLiteral("Process")));
    QQuickItem *process = m_driver.currentPage();
    QTRY_VERIFY(isInside(focused(), process));
    QTest::keyClick(m_driver.window(), Qt::Key_Z);
    QTest::keyClick(m_driver.window(), Qt::Key_Z);
    QCOMPARE(description->property("text").toString(), text);
    // Tab goes on from the page shown.
    QTest::keyClick(m_driver.window(), Qt::Key_Tab);
    QVERIFY2(isInside(focused(), process), qPrintable(focused() ? WindowDriver::typeName(focused()) : QString()));
}

void tst_KeyboardFocus::focusGoesToTheFirstPageAfterALoad()
{
    QVERIFY(m_driver.openPage(QStringLiteral("Report")));
    QTRY_VERIFY(isInside(focused(), m_driver.currentPage()));
    QCOMPARE(m_driver.loadThroughDialog(m_images.fullImage(QStringLiteral("4.4")).toLocalFile()), QString());
    QTRY_VERIFY(m_driver.navigationEntry(QStringLiteral("General"))->property("checked").toBool());
    QTRY_VERIFY(isInside(focused(), m_driver.currentPage()));
    QCOMPARE(m_driver.currentPage(), m_driver.page(1));
}

QTEST_MAIN(tst_KeyboardFocus)

#include "tst_KeyboardFocus.moc"
