#include "TestImages.h"
#include "WindowDriver.h"

#include "CTItem.h"
#include "Startup.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// Half a pixel of rounding either way is no fault.
constexpr qreal slack = 1.0;

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The part of `item` left to be seen by the boxes around it that cut what
// lies outside them; empty when it is hidden.
QRectF shownRect(const QQuickItem *item)
{
    QRectF shown = sceneRect(item);
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0)
            return {};
        if (at != item && at->clip())
            shown = shown.intersected(sceneRect(at));
    }
    return shown.width() > slack && shown.height() > slack ? shown : QRectF();
}

} // namespace

// The window as a desktop shows it: framed and placed by a real window manager
// (the test runs under Openbox on an X server of its own, with the screen size
// CTest gives it). The window opens with its frame on the screen, maximised
// where the screen is smaller than the window's own size, and what a user
// needs lies on the screen: the footer's buttons, every navigation entry of
// the verification product, the hardware tests and the custom-fields table
// with whole columns, each under its heading.
class tst_FramedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowAndFrameFitTheScreen();
    void footerButtonsLieOnTheScreen_data();
    void footerButtonsLieOnTheScreen();
    void navigationShowsEveryEntry();
    void hardwareTestsFitThePage_data() { addLanguages(); }
    void hardwareTestsFitThePage();
    void customFieldsShowWholeColumnsUnderTheirHeadings_data() { addLanguages(); }
    void customFieldsShowWholeColumnsUnderTheirHeadings();
    void cleanup();

private:
    // English, and the languages whose texts draw widest.
    static void addLanguages();
    void setLanguage(const QString &locale);
    // `name` for English, else followed by the language.
    static QString shotName(const QString &name, const QString &locale);
    QString screenName() const;
    QRect onScreen(const QQuickItem *item) const;
    void saveScreenshot(const QString &name, bool wholeScreen = false);

    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
    CTItem *m_ct = nullptr;
};

void tst_FramedWindow::initTestCase()
{
    startup::setUpApplicationLook();
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    // A manager frames the window with a title bar.
    QTRY_VERIFY2(m_driver.window()->frameMargins().top() > 0, "no window manager frames the window");
    m_ct = m_engine->singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    QVERIFY(m_ct);
}

void tst_FramedWindow::cleanup()
{
    setLanguage(QStringLiteral("en_US"));
}

void tst_FramedWindow::addLanguages()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"en_US", "de_DE", "ja_JP"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void tst_FramedWindow::setLanguage(const QString &locale)
{
    if (m_ct->locale() == locale)
        return;
    m_ct->setProperty("locale", locale);
    QTRY_COMPARE(m_ct->locale(), locale);
    m_driver.settle(100);
}

QString tst_FramedWindow::shotName(const QString &name, const QString &locale)
{
    return locale == QLatin1String("en_US") ? name : name + QLatin1Char('-') + locale;
}

QString tst_FramedWindow::screenName() const
{
    const QSize size = m_driver.window()->screen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QRect tst_FramedWindow::onScreen(const QQuickItem *item) const
{
    const QRectF inScene = sceneRect(item);
    return QRect(m_driver.window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
}

void tst_FramedWindow::saveScreenshot(const QString &name, bool wholeScreen)
{
    m_driver.settle(300); // the frame is drawn
    const QImage shot = wholeScreen ? m_driver.window()->screen()->grabWindow(0).toImage() : m_driver.grab();
    const QString path = QStringLiteral(SCREENSHOT_DIR "/%1-%2.png").arg(name, screenName());
    QVERIFY2(shot.save(path), qPrintable(path));
}

void tst_FramedWindow::windowAndFrameFitTheScreen()
{
    QQuickWindow *window = m_driver.window();
    const QRect available = window->screen()->availableGeometry();
    const QSize wanted(1600, 900);
    const auto describe = [&] {
        const QRect frame = window->frameGeometry();
        return QStringLiteral("frame %1x%2 at %3,%4 on %5x%6")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(available.width())
            .arg(available.height());
    };
    // The frame as it is now: a maximised window's may lack the borders, and
    // its title bar alone already keeps the window's own size from fitting.
    const QMargins frame = window->frameMargins();
    if (available.width() < wanted.width() + frame.left() + frame.right()
        || available.height() < wanted.height() + frame.top() + frame.bottom()) {
        QTRY_VERIFY2(window->windowStates().testFlag(Qt::WindowMaximized), qPrintable(describe()));
    } else {
        QVERIFY(!window->windowStates().testFlag(Qt::WindowMaximized));
        QCOMPARE(window->size(), wanted);
    }
    QTRY_VERIFY2(available.contains(window->frameGeometry()), qPrintable(describe()));
    saveScreenshot(QStringLiteral("framed-window"), true);
}

void tst_FramedWindow::footerButtonsLieOnTheScreen_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"loadButton", "saveButton", "saveAsButton", "localeSwitch"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_FramedWindow::footerButtonsLieOnTheScreen()
{
    QFETCH(QString, control);
    QQuickItem *item = m_driver.find(control);
    QVERIFY(item);
    const QRect available = m_driver.window()->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(onScreen(item)), qPrintable(QStringLiteral("%1 at %2,%3 to %4,%5")
                                                                    .arg(control)
                                                                    .arg(onScreen(item).left())
                                                                    .arg(onScreen(item).top())
                                                                    .arg(onScreen(item).right())
                                                                    .arg(onScreen(item).bottom())));
}

// The verification product has the most entries.
void tst_FramedWindow::navigationShowsEveryEntry()
{
    QVERIFY(m_images.load(m_driver.model(), m_images.fullImage(QStringLiteral("verification-4.10"))));
    QQuickItem *view = m_driver.find(QStringLiteral("navigationView"));
    QQuickItem *bar = m_driver.find(QStringLiteral("navigationScrollBar"));
    QVERIFY(view && bar);
    const QRect available = m_driver.window()->screen()->availableGeometry();
    const auto entries = m_driver.findType(QStringLiteral("CTPageButton"));
    QVERIFY(m_driver.navigationEntry(QStringLiteral("Verification"))->isVisible());
    QTRY_VERIFY(!bar->isVisible());
    for (QQuickItem *entry : entries) {
        if (!entry->isVisible())
            continue;
        const QRectF inView = entry->mapRectToItem(view, QRectF(0, 0, entry->width(), entry->height()));
        const QString text = entry->property("text").toString();
        QVERIFY2(inView.top() >= -slack && inView.bottom() <= view->height() + slack, qPrintable(text));
        QVERIFY2(available.contains(onScreen(entry)), qPrintable(text));
    }
    saveScreenshot(QStringLiteral("navigation-verification"));
}

// Nothing of the hardware tests needs scrolling sideways.
void tst_FramedWindow::hardwareTestsFitThePage()
{
    QFETCH(QString, locale);
    setLanguage(locale);
    QVERIFY(m_images.load(m_driver.model(), m_images.image(m_images.preferencesXml(QStringLiteral("4.10")))));
    QVERIFY(m_driver.openPage(QCoreApplication::translate("ButtonsPanel", "Hardware tests")));
    QQuickItem *page = m_driver.currentPage();
    QVERIFY(page);
    QQuickItem *tests = m_driver.find(QStringLiteral("hardwareTests"), page);
    QVERIFY(tests && tests->isVisible());
    saveScreenshot(shotName(QStringLiteral("hardware-tests"), locale));
    QTRY_VERIFY2(page->property("contentWidth").toReal() <= page->width() + slack,
                 qPrintable(QStringLiteral("%1 px of content in a page %2 px wide")
                                .arg(page->property("contentWidth").toReal())
                                .arg(page->width())));
    const QRectF pageRect = sceneRect(page);
    for (QQuickItem *item : m_driver.items(tests)) {
        if (item->inherits("QQuickText") && !shownRect(item).isNull()) {
            const QRectF text = sceneRect(item);
            QVERIFY2(text.right() <= pageRect.right() + slack,
                     qPrintable(item->property("text").toString() + QStringLiteral(" runs past the page")));
        }
    }
}

// A column scrolled partly under the pinned ID and name columns would show
// a piece of its cells with no heading over them: it goes whole, heading and
// cells, and every column shown stands whole right of the pinned ones, under
// its heading. The table's scroll bar stays under its last row, and at the
// end of the table the add and delete buttons show whole.
void tst_FramedWindow::customFieldsShowWholeColumnsUnderTheirHeadings()
{
    QFETCH(QString, locale);
    setLanguage(locale);
    QVERIFY(m_images.load(m_driver.model(), m_images.fullImage(QStringLiteral("4.10"))));
    QVERIFY(m_driver.openPage(QCoreApplication::translate("ButtonsPanel", "Custom fields")));
    QQuickItem *page = m_driver.currentPage();
    QQuickItem *body = m_driver.find(QStringLiteral("tableBody"), page);
    QQuickItem *pinned = m_driver.find(QStringLiteral("pinnedHeadings"), page);
    QQuickItem *headings = m_driver.find(QStringLiteral("scrolledHeadings"), page);
    QVERIFY(body && pinned && headings);
    const int rows = body->property("rows").toInt();
    QVERIFY(rows >= 4);
    m_driver.settle(300);
    saveScreenshot(shotName(QStringLiteral("custom-fields"), locale));

    QList<QQuickItem *> cells;
    for (QQuickItem *row : m_driver.findType(QStringLiteral("CustomFieldRowDelegate"), page)) {
        if (QQuickItem *scrolled = m_driver.find(QStringLiteral("scrolledCells"), row))
            cells << scrolled->childItems();
    }
    QVERIFY(!cells.isEmpty());
    const qreal end = body->property("contentWidth").toReal() - body->width();
    // At the window's own width the page has room for the whole table.
    QVERIFY2(m_driver.window()->width() < 1600 || end <= slack,
             qPrintable(QStringLiteral("the table is %1 px wider than its view").arg(end)));
    if (end <= slack) {
        // Where the page has room for the whole table, every column shows whole.
        for (QQuickItem *item : headings->childItems() + cells) {
            if (item->isVisible() && item->width() > 0)
                QVERIFY2(shownRect(item) == sceneRect(item),
                         qPrintable(WindowDriver::typeName(item) + QLatin1Char(' ') + item->objectName()
                                    + QStringLiteral(" is cut")));
        }
    } else {
        // The bar under the rows, where the eye finds it, not at the page's foot.
        QQuickItem *bar = nullptr;
        for (QQuickItem *child : body->childItems()) {
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Horizontal)
                bar = child;
        }
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        const qreal rowsEnd = body->mapToScene(QPointF(0, body->property("contentHeight").toReal())).y();
        QVERIFY2(
            qAbs(sceneRect(bar).top() - rowsEnd) <= slack + 1,
            qPrintable(QStringLiteral("the bar at %1, the rows end at %2").arg(sceneRect(bar).top()).arg(rowsEnd)));
    }
    const qreal pinnedEdge = sceneRect(pinned).right();
    const int steps = end > slack ? 12 : 0;
    for (int step = 0; step <= steps; ++step) {
        body->setProperty("contentX",
                          body->property("originX").toReal() + std::max<qreal>(0, end) * step / std::max(steps, 1));
        m_driver.settle(30);
        const QString where = QStringLiteral("scrolled %1 px").arg(body->property("contentX").toReal());
        QList<QRectF> shownHeadings;
        for (QQuickItem *heading : headings->childItems()) {
            const QRectF shown = shownRect(heading);
            if (shown.isNull())
                continue;
            QVERIFY2(sceneRect(heading).left() >= pinnedEdge - slack,
                     qPrintable(where
                                + QStringLiteral(": the heading %1 is partly under the pinned columns")
                                      .arg(heading->property("text").toString())));
            shownHeadings << shown;
        }
        for (QQuickItem *cell : qAsConst(cells)) {
            const QRectF shown = shownRect(cell);
            if (shown.isNull())
                continue;
            const QString name = WindowDriver::typeName(cell) + QLatin1Char(' ') + cell->objectName();
            QVERIFY2(sceneRect(cell).left() >= pinnedEdge - slack,
                     qPrintable(where + QStringLiteral(": %1 is partly under the pinned columns").arg(name)));
            const bool headed = std::any_of(shownHeadings.begin(), shownHeadings.end(), [&](const QRectF &heading) {
                return heading.left() <= shown.center().x() && shown.center().x() <= heading.right();
            });
            QVERIFY2(headed, qPrintable(where + QStringLiteral(": %1 shows without its heading").arg(name)));
        }
        if (step == steps / 2 && steps > 0)
            saveScreenshot(shotName(QStringLiteral("custom-fields-scrolled"), locale));
    }

    // Scrolled to the end: the buttons at the right end show whole, clear of
    // the vertical scroll bar.
    const QRectF view = sceneRect(body);
    for (const char *name : {"addButton", "deleteButton"}) {
        QQuickItem *button = m_driver.find(QLatin1String(name), page);
        QVERIFY(button);
        const QRectF shown = shownRect(button);
        QVERIFY2(!shown.isNull() && qAbs(shown.width() - button->width()) <= slack
                     && sceneRect(button).right() <= view.right() + slack,
                 qPrintable(QStringLiteral("%1: %2 of %3 px shown").arg(name).arg(shown.width()).arg(button->width())));
    }
    saveScreenshot(shotName(QStringLiteral("custom-fields-end"), locale));
    body->setProperty("contentX", body->property("originX"));
}

QTEST_MAIN(tst_FramedWindow)

#include "tst_FramedWindow.moc"
