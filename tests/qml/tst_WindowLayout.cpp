#include "TestImages.h"
#include "WindowDriver.h"

#include "CTItem.h"
#include "Startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Half a pixel of rounding either way is no fault.
constexpr qreal slack = 1.0;

const QStringList allLanguages = {"de_DE", "en_US", "es_ES", "fr_FR", "hu_HU", "it_IT", "ja_JP",
                                  "ko_KR", "pl_PL", "pt_BR", "ru_RU", "sk_SK", "zh_CN", "zh_TW"};
// The longest translations, the two scripts that draw wider, and the source.
const QStringList longestLanguages = {"de_DE", "en_US", "ja_JP", "zh_TW"};
// The languages whose pages are kept as screenshots for review.
const QStringList screenshotLanguages = {"de_DE", "en_US", "ja_JP"};

// Texts put into every text field of a page at once: each makes many fields
// show their error hint (an empty required field, a number or address out of
// range).
const QStringList hintTexts = {QString(), QStringLiteral("999999")};

// Fields whose hints only the user's own edits bring up, typed as a user
// would: the page, the field's object name and the text.
struct TypedEdit
{
    const char *page;
    const char *field;
    const char *text;
};
const TypedEdit typedEdits[] = {
    // A range that starts after its end shows a hint under both sectors.
    {"Verification", "startSector", "99999999"},
};

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool isShown(const QQuickItem *item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->opacity() <= 0)
            return false;
    }
    return true;
}

bool isField(const QQuickItem *item)
{
    // A table's row holds fields; it is none itself.
    if (item->inherits("QQuickItemDelegate"))
        return false;
    for (const char *type : {"QQuickTextInput", "QQuickTextEdit", "QQuickAbstractButton", "QQuickComboBox",
                             "QQuickSlider", "QQuickSpinBox"}) {
        if (item->inherits(type))
            return true;
    }
    return false;
}

// A short name for the finding: the text shown, else the object's name or type.
QString describe(const QQuickItem *item)
{
    QString text = item->inherits("QQuickTextInput") ? QString() : item->property("text").toString();
    if (!text.isEmpty()) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QStringLiteral("\"%1\"").arg(text.left(60));
    }
    QString name = item->objectName();
    for (const QQuickItem *at = item->parentItem(); name.isEmpty() && at; at = at->parentItem())
        name = at->objectName();
    return WindowDriver::typeName(item) + (name.isEmpty() ? QString() : QStringLiteral(" in ") + name);
}

QQuickItem *horizontalOrVerticalBar(QQuickItem *flickable, Qt::Orientation orientation)
{
    const auto children = flickable->childItems();
    for (QQuickItem *child : children) {
        if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == orientation)
            return child;
    }
    return nullptr;
}

} // namespace

// Walks every page of the real window with full documents, at the tool's
// usual and its smallest size, in every language, and fails where a user
// could not read or reach what a page shows: a text cut short with no
// tooltip giving it whole, a text running out of its box, a control or table
// outside the visible page with no scroll bar reaching it, a field that shows
// the end of its text, or an error hint drawn over another hint or a field.
// Every page is kept as a screenshot in English, German and Japanese.
class tst_WindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageCanBeReadAndReached_data();
    void everyPageCanBeReadAndReached();

private:
    void resize(const QSize &size);
    void setLanguage(const QString &locale);
    QList<QQuickItem *> openEntries() const;
    void checkPage(QQuickItem *page, const QString &where);
    void checkTexts(QQuickItem *page, const QList<QQuickItem *> &items, const QString &where);
    void checkReach(QQuickItem *page, const QList<QQuickItem *> &items, const QString &where);
    void checkOverlaps(const QList<QQuickItem *> &items, const QString &where);
    void checkHints(QQuickItem *page, const QString &pageText, const QString &where);
    void checkShownHints(QQuickItem *page, const QString &where);
    QStringList hintFaults(QQuickItem *page) const;
    bool tooltipShows(QQuickItem *text);
    void report(const QString &where, const QString &what);

    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
    CTItem *m_ct = nullptr;
    QStringList m_findings;
    QString m_screenshots;
};

void tst_WindowLayout::initTestCase()
{
    startup::setUpApplicationLook();
    m_screenshots = QStringLiteral(SCREENSHOT_DIR "/layout");
    QVERIFY(QDir().mkpath(m_screenshots));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    m_ct = m_engine->singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    QVERIFY(m_ct);
}

void tst_WindowLayout::resize(const QSize &size)
{
    QQuickWindow *window = m_driver.window();
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    m_driver.settle(100);
}

void tst_WindowLayout::setLanguage(const QString &locale)
{
    m_ct->setProperty("locale", locale);
    QTRY_COMPARE(m_ct->locale(), locale);
    m_driver.settle(100);
}

QList<QQuickItem *> tst_WindowLayout::openEntries() const
{
    QList<QQuickItem *> entries = m_driver.findType(QStringLiteral("CTPageButton"));
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](QQuickItem *entry) { return !entry->isVisible() || !entry->isEnabled(); }),
                  entries.end());
    std::sort(entries.begin(), entries.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return entries;
}

void tst_WindowLayout::report(const QString &where, const QString &what)
{
    const QString finding = where + QStringLiteral(": ") + what;
    if (!m_findings.contains(finding))
        m_findings << finding;
}

void tst_WindowLayout::everyPageCanBeReadAndReached_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("hintLanguages");
    QTest::addColumn<QSize>("size");

    // The newest document shows the most widgets: every language at both
    // sizes. Hints stand under their fields whatever the window's size; they
    // are brought up in every language at the smaller size, where the pages
    // scroll most. The older and the verification documents differ in which
    // widgets and labels they show, not in how a language draws them.
    const QSize large(1600, 900);
    const QSize small(1024, 768);
    QTest::newRow("4.10 1600x900") << QStringLiteral("4.10") << allLanguages << longestLanguages << large;
    QTest::newRow("4.10 1024x768") << QStringLiteral("4.10") << allLanguages << allLanguages << small;
    for (const QSize &size : {large, small}) {
        const QByteArray sizeName = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow("verification-4.10 " + sizeName)
            << QStringLiteral("verification-4.10") << longestLanguages << longestLanguages << size;
        QTest::newRow("4.4 " + sizeName) << QStringLiteral("4.4") << longestLanguages << QStringList() << size;
        QTest::newRow("3.5 " + sizeName) << QStringLiteral("3.5") << longestLanguages << QStringList() << size;
    }
}

void tst_WindowLayout::everyPageCanBeReadAndReached()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, hintLanguages);
    QFETCH(QSize, size);
    QElapsedTimer timer;
    timer.start();
    m_findings.clear();
    const QUrl image = m_images.fullImage(kind);
    QVERIFY2(!image.isEmpty(), "the full-document image could not be built");
    QVERIFY(m_images.load(m_driver.model(), image));

    {
        resize(size);
        const QString sizeName = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        for (const QString &locale : languages) {
            setLanguage(locale);
            QCOMPARE(m_driver.window()->size(), size);
            const bool provokeHints = hintLanguages.contains(locale);
            const auto entries = openEntries();
            QVERIFY(entries.size() >= 9);
            // First every page as the document shows it, then with hints,
            // which leave their marks on the navigation.
            for (const bool withHints : {false, true}) {
                if (withHints && !provokeHints)
                    continue;
                for (QQuickItem *entry : entries) {
                    const QString text = entry->property("text").toString();
                    const int index = entry->property("index").toInt();
                    QVERIFY2(m_driver.openPage(text), qPrintable(text));
                    QQuickItem *page = m_driver.currentPage();
                    QVERIFY(page);
                    QMetaObject::invokeMethod(page, "reset");
                    m_driver.settle(50);
                    const QString where =
                        QStringLiteral("%1 %2 %3 page %4 (%5)").arg(kind, locale, sizeName).arg(index).arg(text);
                    if (withHints) {
                        checkHints(page, text, where);
                        continue;
                    }
                    checkPage(page, where);
                    if (screenshotLanguages.contains(locale)) {
                        const QString name = QStringLiteral("%1/%2-%3-%4-page%5.png")
                                                 .arg(m_screenshots, kind, locale, sizeName)
                                                 .arg(index, 2, 10, QLatin1Char('0'));
                        QVERIFY2(m_driver.grab().save(name), qPrintable(name));
                    }
                }
            }
            // The hints were made by texts the document never saw: loading it
            // again shows it as it is.
            if (provokeHints)
                QVERIFY(m_images.load(m_driver.model(), image));
        }
    }
    setLanguage(QStringLiteral("en_US"));
    qInfo("%s at %dx%d: %lld ms", qPrintable(kind), size.width(), size.height(),
          static_cast<long long>(timer.elapsed()));

    QFile log(
        QStringLiteral(SCREENSHOT_DIR "/layout/findings-%1-%2x%3.txt").arg(kind).arg(size.width()).arg(size.height()));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        QTextStream(&log) << m_findings.join(QLatin1Char('\n')) << '\n';
    QVERIFY2(m_findings.isEmpty(), qPrintable(QStringLiteral("%1 findings, the first:\n").arg(m_findings.size())
                                              + m_findings.mid(0, 40).join(QLatin1Char('\n'))));
}

void tst_WindowLayout::checkPage(QQuickItem *page, const QString &where)
{
    QList<QQuickItem *> shown;
    const auto all = m_driver.items(page);
    for (QQuickItem *item : all) {
        if (isShown(item))
            shown << item;
    }
    checkReach(page, shown, where);
    checkTexts(page, shown, where);
    checkOverlaps(shown, where);
}

// No text is drawn over another one or over a control it is no part of (a
// group's title under a table's heading).
void tst_WindowLayout::checkOverlaps(const QList<QQuickItem *> &items, const QString &where)
{
    QList<std::pair<QRectF, QQuickItem *>> texts;
    QList<QQuickItem *> fields;
    for (QQuickItem *item : items) {
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
            texts << std::pair(item->mapRectToScene(item->boundingRect()), item);
        else if (isField(item))
            fields << item;
    }
    const auto overlap = [](const QRectF &one, const QRectF &other) {
        const QRectF both = one.intersected(other);
        return both.width() > 2 * slack && both.height() > 2 * slack;
    };
    for (int one = 0; one < texts.size(); ++one) {
        QQuickItem *text = texts.at(one).second;
        for (int other = one + 1; other < texts.size(); ++other) {
            if (overlap(texts.at(one).first, texts.at(other).first))
                report(where, QStringLiteral("%1 and %2 are drawn over each other")
                                  .arg(describe(text), describe(texts.at(other).second)));
        }
        for (QQuickItem *field : qAsConst(fields)) {
            if (!field->isAncestorOf(text) && overlap(texts.at(one).first, sceneRect(field)))
                report(where, QStringLiteral("%1 is drawn over %2").arg(describe(text), describe(field)));
        }
    }
}

// Every text is whole, wrapped, or shows whole in a tooltip under the mouse;
// a text field that is not being edited shows its text from the start.
void tst_WindowLayout::checkTexts(QQuickItem *page, const QList<QQuickItem *> &items, const QString &where)
{
    Q_UNUSED(page)
    for (QQuickItem *item : items) {
        if (item->inherits("QQuickText")) {
            if (item->property("text").toString().trimmed().isEmpty())
                continue;
            const qreal needWidth = item->property("contentWidth").toReal() + item->property("leftPadding").toReal()
                                    + item->property("rightPadding").toReal();
            const qreal needHeight = item->property("contentHeight").toReal() + item->property("topPadding").toReal()
                                     + item->property("bottomPadding").toReal();
            if (item->property("truncated").toBool()) {
                if (!tooltipShows(item))
                    report(where, describe(item) + QStringLiteral(" is cut short and no tooltip shows it whole"));
            } else if (needWidth > item->width() + slack) {
                report(where, describe(item)
                                  + QStringLiteral(" is %1 px wide in a box of %2")
                                        .arg(qRound(needWidth))
                                        .arg(qRound(item->width())));
            } else if (needHeight > item->height() + slack) {
                report(where, describe(item)
                                  + QStringLiteral(" is %1 px high in a box of %2")
                                        .arg(qRound(needHeight))
                                        .arg(qRound(item->height())));
            }
        } else if (item->inherits("QQuickTextInput") && !item->hasActiveFocus()
                   && item->property("echoMode").toInt() == 0) {
            QRectF first;
            QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
            // Its x is counted from the start of the shown text.
            if (first.x() < -slack)
                report(where, describe(item) + QStringLiteral(" shows the end of its text, not its start"));
        }
    }
}

// Every control and text lies where its page or table can be scrolled to it,
// and is cut by no box that does not scroll.
void tst_WindowLayout::checkReach(QQuickItem *page, const QList<QQuickItem *> &items, const QString &where)
{
    for (QQuickItem *item : items) {
        if (!item->inherits("QQuickControl") && !item->inherits("QQuickText") && !item->inherits("QQuickTextInput")
            && !item->inherits("QQuickFlickable"))
            continue;
        // A scroll bar belongs to the view it scrolls.
        if (item->inherits("QQuickScrollBar")
            || (item->parentItem() && item->parentItem()->inherits("QQuickScrollBar")))
            continue;
        // The part of the item left visible by the views it lies in so far.
        QRectF shown = sceneRect(item);
        for (QQuickItem *box = item->parentItem(); box; box = box->parentItem()) {
            if (box->inherits("QQuickFlickable")) {
                auto *content = box->property("contentItem").value<QQuickItem *>();
                if (!content)
                    break;
                // Where the view can be scrolled to: its content, or itself where larger.
                const qreal contentWidth = std::max(box->property("contentWidth").toReal(), box->width());
                const qreal contentHeight = std::max(box->property("contentHeight").toReal(), box->height());
                const QRectF reach(box->property("originX").toReal(), box->property("originY").toReal(), contentWidth,
                                   contentHeight);
                const QRectF inContent = content->mapRectFromScene(shown);
                if (inContent.left() < reach.left() - slack || inContent.right() > reach.right() + slack
                    || inContent.top() < reach.top() - slack || inContent.bottom() > reach.bottom() + slack) {
                    report(where, describe(item) + QStringLiteral(" lies past the end of the view that holds it"));
                    break;
                }
                // What lies beyond the edge of a view the user scrolls is
                // reached with its scroll bar; a view that is not interactive
                // follows another one (a table's header its rows).
                const QRectF inView = box->mapRectFromScene(shown);
                const bool beyondSide = inView.left() < -slack || inView.right() > box->width() + slack;
                const bool beyondEnd = inView.top() < -slack || inView.bottom() > box->height() + slack;
                QQuickItem *sideBar = horizontalOrVerticalBar(box, Qt::Horizontal);
                QQuickItem *endBar = horizontalOrVerticalBar(box, Qt::Vertical);
                if (box->property("interactive").toBool()
                    && ((beyondSide && !(sideBar && sideBar->isVisible()))
                        || (beyondEnd && !(endBar && endBar->isVisible())))) {
                    report(where,
                           describe(item) + QStringLiteral(" lies outside its view, and no scroll bar reaches it"));
                    break;
                }
                shown = shown.intersected(sceneRect(box));
                if (shown.isEmpty())
                    break;
            } else if (box->clip() || box == page) {
                const QRectF inBox = box->mapRectFromScene(shown);
                if (inBox.left() < -slack || inBox.top() < -slack || inBox.right() > box->width() + slack
                    || inBox.bottom() > box->height() + slack) {
                    report(where, describe(item) + QStringLiteral(" is cut by the edge of ") + describe(box));
                    break;
                }
            }
            if (box == page)
                break;
        }
    }
}

// The visible tooltip that gives `text` whole once the mouse rests on it.
bool tst_WindowLayout::tooltipShows(QQuickItem *text)
{
    const QString whole = text->property("text").toString();
    if (!m_driver.hover(text))
        return false;
    QQuickItem *overlay = m_driver.window()->contentItem()->parentItem();
    const bool shown = QTest::qWaitFor(
        [&] {
            const auto all = m_driver.items(overlay);
            for (QQuickItem *item : all) {
                if (item != text && item->inherits("QQuickText") && isShown(item)
                    && item->property("text").toString() == whole && !item->property("truncated").toBool()
                    && !text->isAncestorOf(item))
                    return true;
            }
            return false;
        },
        1000);
    QTest::mouseMove(m_driver.window(), QPoint(1, 1));
    return shown;
}

// Brings up the error hints of the page's fields, and of the edits only a
// user makes, then looks at them over the whole length of the page.
void tst_WindowLayout::checkHints(QQuickItem *page, const QString &pageText, const QString &where)
{
    QList<QQuickItem *> fields;
    const auto all = m_driver.items(page);
    for (QQuickItem *item : all) {
        if (item->inherits("QQuickTextInput") && item->property("errorHint").isValid() && isShown(item)
            && item->isEnabled())
            fields << item;
    }
    for (const QString &text : hintTexts) {
        for (QQuickItem *field : fields)
            field->setProperty("text", text);
        checkShownHints(page, where + QStringLiteral(" with \"%1\" in every field").arg(text.left(4)));
    }
    for (const TypedEdit &edit : typedEdits) {
        if (m_driver.navigationEntry(QLatin1String(edit.page)) == nullptr
            || pageText != QCoreApplication::translate("ButtonsPanel", edit.page))
            continue;
        QQuickItem *field = m_driver.find(QLatin1String(edit.field), page);
        if (!field)
            continue;
        QVERIFY(m_driver.type(field, QLatin1String(edit.text)));
        checkShownHints(page, where + QStringLiteral(" with %1 typed into %2").arg(edit.text, edit.field));
    }
}

void tst_WindowLayout::checkShownHints(QQuickItem *page, const QString &where)
{
    auto *content = page->property("contentItem").value<QQuickItem *>();
    const qreal contentHeight = page->property("contentHeight").toReal();
    const qreal step = std::max<qreal>(page->height() / 2, 50);
    const qreal end = content ? std::max<qreal>(0, contentHeight - page->height()) : 0;
    for (qreal y = 0;; y = std::min(y + step, end)) {
        if (content)
            page->setProperty("contentY", y);
        // Rows make room for a hint once it is shown: what still overlaps
        // when they have settled is a fault.
        QStringList faults;
        (void)QTest::qWaitFor(
            [&] {
                faults = hintFaults(page);
                return faults.isEmpty();
            },
            1000);
        for (const QString &fault : qAsConst(faults))
            report(where, fault);
        if (y >= end)
            break;
    }
    page->setProperty("contentY", 0);
}

QStringList tst_WindowLayout::hintFaults(QQuickItem *page) const
{
    QStringList faults;
    const QRectF view = sceneRect(page);
    // Every hint shown, with its field, and every other field in view.
    QList<std::pair<QRectF, QQuickItem *>> hints;
    QList<QQuickItem *> fields;
    const auto all = m_driver.items(page);
    for (QQuickItem *item : all) {
        if (!isShown(item))
            continue;
        if (isField(item) && view.intersects(sceneRect(item)))
            fields << item;
        QObject *hint = item->property("errorHint").isValid()
                            ? item->findChild<QObject *>(QStringLiteral("errorToolTip"), Qt::FindDirectChildrenOnly)
                            : nullptr;
        // A hint fading in or out is passed over: it is looked at once open.
        if (!hint || !hint->property("opened").toBool())
            continue;
        auto *hintContent = hint->property("contentItem").value<QQuickItem *>();
        if (!hintContent || !hintContent->parentItem())
            continue;
        const QRectF area = sceneRect(hintContent->parentItem());
        // A hint stands by its field, which the page shows.
        if (!view.intersects(sceneRect(item)))
            faults << QStringLiteral("the hint of %1 shows while its field is out of view").arg(describe(item));
        hints << std::pair(area, item);
    }
    for (int one = 0; one < hints.size(); ++one) {
        QQuickItem *owner = hints.at(one).second;
        for (int other = one + 1; other < hints.size(); ++other) {
            const QRectF both = hints.at(one).first.intersected(hints.at(other).first);
            if (both.width() > slack && both.height() > slack)
                faults << QStringLiteral("the hints of %1 and %2 overlap")
                              .arg(describe(owner), describe(hints.at(other).second));
        }
        for (QQuickItem *field : fields) {
            if (field == owner || field->isAncestorOf(owner) || owner->isAncestorOf(field))
                continue;
            const QRectF both = hints.at(one).first.intersected(sceneRect(field));
            if (both.width() > slack && both.height() > slack)
                faults << QStringLiteral("the hint of %1 covers %2").arg(describe(owner), describe(field));
        }
    }
    return faults;
}

QTEST_MAIN(tst_WindowLayout)

#include "tst_WindowLayout.moc"
