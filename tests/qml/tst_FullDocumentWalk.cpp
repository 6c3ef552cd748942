#include "TestImages.h"
#include "WindowDriver.h"

#include "CTItem.h"
#include "Startup.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// One import over the open full document: the file's text, given the kind and
// the export of the document open before it.
struct Import
{
    QString name;
    QString (*file)(TestImages &images, const QString &kind, const QString &ownExport);
};

const QList<Import> imports = {
    // Over secrets in plain text, every credential field's text is emptied
    // by the import: that is no edit of the user's.
    {QStringLiteral("sealed secrets over plain ones"),
     [](TestImages &images, const QString &kind, const QString &) { return images.fullPreferences(kind); }},
    {QStringLiteral("itself"), [](TestImages &, const QString &, const QString &own) { return own; }},
    // A workflow process on the local console without a workflow name.
    {QStringLiteral("a document whose Workflow tab is invalid"),
     [](TestImages &images, const QString &kind, const QString &) {
         return images.invalidWorkflowTabPreferences(kind);
     }},
    // Another process closes the Workflow entry while the tab is still
    // invalid from the document before; the Hardware tests table opens.
    {QStringLiteral("another full document"),
     [](TestImages &images, const QString &kind, const QString &) { return images.otherFullPreferences(kind); }},
    {QStringLiteral("every list empty"),
     [](TestImages &images, const QString &kind, const QString &) { return images.fullPreferences(kind, true); }},
    {QStringLiteral("full again"),
     [](TestImages &images, const QString &kind, const QString &) { return images.fullPreferences(kind); }},
};

// Each validity flag that blocks the save, and the navigation entry of the
// page that holds its inputs.
struct Tab
{
    const char *flag;
    int entry;
};

const Tab tabs[] = {
    {"processTabInvalid", 2},       {"workflowTabInvalid", 3},     {"securityTabInvalid", 4},
    {"verificationTabInvalid", 5},  {"hardwareTestTabInvalid", 6}, {"customFieldTabInvalid", 8},
    {"communicationTabInvalid", 9}, {"networkingTabInvalid", 10},
};

constexpr int hardwareTestsEntry = 6;

const char *const kindNames[] = {"3.5", "4.4", "4.10", "verification-4.10"};

// The first line where `saved` differs from `expected`, both shown.
QString firstDifference(const QString &expected, const QString &saved)
{
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = saved.split(QLatin1Char('\n'));
    for (int line = 0; line < std::max(want.size(), got.size()); ++line) {
        if (want.value(line) != got.value(line))
            return QStringLiteral("line %1 is \"%2\", expected \"%3\"")
                .arg(line + 1)
                .arg(got.value(line).trimmed(), want.value(line).trimmed());
    }
    return {};
}

// What one pass through every page found.
struct Walk
{
    QStringList pages;
    QList<int> entries;
    int fields = 0;
    // The entries whose page shows a field in error.
    QList<int> showingErrors;
    // What the window shows wrong, one line each.
    QStringList faults;
};

// Which pages a walk opens, and whether it also checks what the pages show
// of the document's validity, which a language switch does not change.
struct Scope
{
    int firstEntry = 1;
    int lastEntry = 12;
    bool checks = true;

    bool contains(int entry) const { return entry >= firstEntry && entry <= lastEntry; }
};

} // namespace

Q_DECLARE_METATYPE(QList<int>)

// The real window over documents as full as real ones, among their values
// many the fields would write in another form. The focus passes through every
// field of every page the navigation opens, found from the window's item
// tree: after a load, in each of the window's languages, the save writes the
// loaded document byte for byte; after each preference import it writes
// exactly what the data layer writes for the imported file. After each load
// and import, every tab that keeps the image from being saved shows the field
// in error on its page, every choice field without a default shows red in
// both of its views, and every choice box shows the choice the save keeps.
//
// CTest runs one document per process, each on an X server of its own; each
// test function walks one document and one group of pages, or one row of
// imports, so that none comes near Qt Test's limit for a function.
class tst_FullDocumentWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusPassInEveryLanguageChangesNothing_data();
    void focusPassInEveryLanguageChangesNothing();
    void focusPassAfterImportsChangesNothing_data();
    void focusPassAfterImportsChangesNothing();

private:
    QString exportPreferences();
    QString importFile(const QString &text);
    Walk walkFocusThroughPages(const Scope &scope);
    QStringList localesEndingWithTheCurrentOne() const;
    bool pageShowsAnError(QQuickItem *page);
    void walkChoicePreviews(QQuickItem *page, Walk &walk);
    void checkChoicesShowWhatIsKept(QQuickItem *page, Walk &walk);
    void checkInvalidTabsAreShown(const Scope &scope, Walk &walk);
    QString savedPreferences();

    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
    CTItem *m_ct = nullptr;
};

void tst_FullDocumentWalk::initTestCase()
{
    startup::setUpApplicationLook();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    m_ct = m_engine->singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    QVERIFY(m_ct);
}

QString tst_FullDocumentWalk::exportPreferences()
{
    const QString path = m_images.folder() + QStringLiteral("/own.xml");
    QMetaObject::invokeMethod(m_driver.model(), "exportPreferences", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    return m_images.readText(path);
}

// The outcome note of the import; empty on success.
QString tst_FullDocumentWalk::importFile(const QString &text)
{
    const QString path = m_images.folder() + QStringLiteral("/import.xml");
    if (!m_images.writeText(path, text))
        return QStringLiteral("the file to import could not be written");
    QSignalSpy failed(m_driver.model(), SIGNAL(errorMessageRequested(QString)));
    QSignalSpy warned(m_driver.model(), SIGNAL(warningMessageRequested(QString)));
    QMetaObject::invokeMethod(m_driver.model(), "importPreferences", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    m_images.finishTask(m_driver.model());
    m_driver.settle(100);
    if (!failed.isEmpty())
        return failed.first().first().toString();
    return warned.isEmpty() ? QString() : warned.first().first().toString();
}

// Whether any field of the page shows itself in error. A field shows its
// error only while it is in view, so the page is scrolled through.
bool tst_FullDocumentWalk::pageShowsAnError(QQuickItem *page)
{
    const auto showsError = [&] {
        const auto items = m_driver.items(page);
        return std::any_of(items.begin(), items.end(),
                           [](QQuickItem *item) { return item->isVisible() && item->property("erroneous").toBool(); });
    };
    const bool scrolls = page->inherits("QQuickFlickable");
    const qreal height = page->height();
    const qreal contentHeight = scrolls ? page->property("contentHeight").toReal() : 0;
    bool shown = showsError();
    for (qreal y = height; !shown && y < contentHeight; y += height) {
        page->setProperty("contentY", std::min(y, contentHeight - height));
        shown = showsError();
    }
    if (scrolls)
        page->setProperty("contentY", 0);
    return shown;
}

// Each choice field of the custom-field table shown as the operator sees it,
// with the row's own button: its preview control takes the focus too, and
// where the field lacks a default it shows red.
void tst_FullDocumentWalk::walkChoicePreviews(QQuickItem *page, Walk &walk)
{
    const auto rows = m_driver.findType(QStringLiteral("CustomFieldRowDelegate"), page);
    for (QQuickItem *row : rows) {
        QObject *field = row->property("field").value<QObject *>();
        QQuickItem *button = m_driver.find(QStringLiteral("previewModeButton"), row);
        if (!field || !button || !button->isEnabled())
            continue;
        const auto toggle = [&] {
            button->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_driver.window(), Qt::Key_Space);
        };
        toggle();
        QQuickItem *preview = nullptr;
        for (const char *name : {"valuePreviewBox", "valuePreviewMultiBox"}) {
            QQuickItem *control = m_driver.find(QString::fromLatin1(name), row);
            if (control && control->isVisible())
                preview = control;
        }
        const QString title = field->property("title").toString();
        if (!preview) {
            walk.faults << QStringLiteral("the preview of \"%1\" shows no control").arg(title);
            continue;
        }
        if (field->property("isDefaultMissing").toBool() && !preview->property("erroneous").toBool())
            walk.faults << QStringLiteral("the preview of \"%1\" lacks its default, yet is not red").arg(title);
        preview->forceActiveFocus(Qt::TabFocusReason);
        ++walk.fields;
        toggle();
    }
}

// Every choice box of the page shows its owner's choice, in every language:
// a box showing another entry than the one the save keeps misleads the user
// even though it writes nothing. The standard's box shows the standard the
// document keeps, or none where that one is switched off.
void tst_FullDocumentWalk::checkChoicesShowWhatIsKept(QQuickItem *page, Walk &walk)
{
    const auto boxes = m_driver.findType(QStringLiteral("CTComboBox"), page);
    for (QQuickItem *box : boxes) {
        if (!box->isVisible())
            continue;
        const int shown = box->property("currentIndex").toInt();
        const int kept = box->property("selectedIndex").toInt();
        if (shown != kept)
            walk.faults << QStringLiteral("the choice box \"%1\" shows entry %2 where its owner keeps %3")
                               .arg(box->objectName())
                               .arg(shown)
                               .arg(kept);
    }
    QQuickItem *standardBox = m_driver.find(QStringLiteral("standard"), page);
    if (!standardBox || !standardBox->isVisible())
        return;
    QObject *model = m_driver.model();
    QObject *standards =
        model->property(model->property("verifierMode").toBool() ? "verificationStandards" : "erasureStandards")
            .value<QObject *>();
    QObject *chosen = standards ? standards->property("selected").value<QObject *>() : nullptr;
    const QString expected =
        chosen && chosen->property("enabled").toBool() ? chosen->property("name").toString() : QString();
    const QString shown = standardBox->property("displayText").toString();
    if (shown != expected)
        walk.faults << QStringLiteral("the standard's box shows \"%1\" where the document keeps \"%2\"%3")
                           .arg(shown, chosen ? chosen->property("name").toString() : QString(),
                                chosen && !chosen->property("enabled").toBool() ? QStringLiteral(", switched off")
                                                                                 : QString());
}

// Opens every page of the scope that the navigation offers and gives the
// focus to every field on it that takes the focus from the keyboard, one after
// the other.
Walk tst_FullDocumentWalk::walkFocusThroughPages(const Scope &scope)
{
    Walk walk;
    QList<QQuickItem *> entries = m_driver.findType(QStringLiteral("CTPageButton"));
    std::sort(entries.begin(), entries.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    for (QQuickItem *entry : entries) {
        const int index = entry->property("index").toInt();
        if (!entry->isVisible() || !entry->isEnabled() || !scope.contains(index))
            continue;
        const QString text = entry->property("text").toString();
        if (!m_driver.openPage(text))
            continue;
        walk.pages << text;
        walk.entries << index;
        QQuickItem *page = m_driver.currentPage();
        if (!page)
            continue;
        if (scope.checks && pageShowsAnError(page))
            walk.showingErrors << index;
        const auto items = m_driver.items(page);
        for (QQuickItem *item : items) {
            if (!item->activeFocusOnTab() || !item->isVisible() || !item->isEnabled())
                continue;
            item->forceActiveFocus(Qt::TabFocusReason);
            ++walk.fields;
        }
        checkChoicesShowWhatIsKept(page, walk);
        if (scope.checks)
            walkChoicePreviews(page, walk);
        entry->forceActiveFocus(Qt::TabFocusReason);
        m_driver.settle(20);
    }
    if (scope.checks)
        checkInvalidTabsAreShown(scope, walk);
    return walk;
}

// The window's languages, the current one last: a walk through them ends in
// the language it started in, which the next test finds.
QStringList tst_FullDocumentWalk::localesEndingWithTheCurrentOne() const
{
    QQuickItem *localeSwitch = m_driver.find(QStringLiteral("localeSwitch"));
    QStringList locales = localeSwitch ? localeSwitch->property("model").toStringList() : QStringList();
    const QString current = m_ct->locale();
    locales.removeAll(current);
    locales.append(current);
    return locales;
}

// A tab that keeps the image from being saved must lead the user to what is
// wrong: its entry opens a page that shows a field in error.
void tst_FullDocumentWalk::checkInvalidTabsAreShown(const Scope &scope, Walk &walk)
{
    QObject *validity = m_driver.model()->property("validity").value<QObject *>();
    for (const Tab &tab : tabs) {
        if (scope.contains(tab.entry) && validity->property(tab.flag).toBool()
            && !walk.showingErrors.contains(tab.entry))
            walk.faults << QStringLiteral("%1 is set, yet the page of entry %2 shows no field in error")
                               .arg(QString::fromLatin1(tab.flag))
                               .arg(tab.entry);
    }
}

QString tst_FullDocumentWalk::savedPreferences()
{
    const QUrl target = QUrl::fromLocalFile(m_images.folder() + QStringLiteral("/saved.iso"));
    QMetaObject::invokeMethod(m_driver.model(), "saveAs", Q_ARG(QUrl, target));
    m_images.finishTask(m_driver.model());
    return m_images.preferencesOf(target);
}

// Two groups of pages, each walked in all fourteen languages.
void tst_FullDocumentWalk::focusPassInEveryLanguageChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("firstEntry");
    QTest::addColumn<int>("lastEntry");
    for (const char *kind : kindNames) {
        QTest::addRow("%s General to Hardware tests", kind) << QString::fromLatin1(kind) << 1 << 6;
        QTest::addRow("%s Report to OS", kind) << QString::fromLatin1(kind) << 7 << 12;
    }
}

// Each language switch rebuilds every translated list the pages show; in each
// language the focus passes through every field again.
void tst_FullDocumentWalk::focusPassInEveryLanguageChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, firstEntry);
    QFETCH(int, lastEntry);
    const QUrl image = m_images.fullImage(kind);
    QVERIFY2(!image.isEmpty(), "the full-document image could not be built");
    const QString loaded = m_images.preferencesOf(image);
    QVERIFY(!loaded.isEmpty());
    QVERIFY(m_images.load(m_driver.model(), image));
    m_driver.settle(200);

    const QStringList locales = localesEndingWithTheCurrentOne();
    QCOMPARE(locales.size(), 14);
    Scope scope{firstEntry, lastEntry, true};
    for (const QString &locale : locales) {
        m_ct->setLocale(locale);
        QCOMPARE(m_ct->locale(), locale);
        const Walk walk = walkFocusThroughPages(scope);
        scope.checks = false;
        const QString where = locale + QStringLiteral(": ");
        QVERIFY2(walk.pages.size() >= 4, qPrintable(where + walk.pages.join(QLatin1String(", "))));
        QVERIFY2(walk.fields > 20, qPrintable(where + QStringLiteral("%1 fields").arg(walk.fields)));
        QVERIFY2(walk.faults.isEmpty(), qPrintable(where + walk.faults.join(QLatin1String("; "))));
    }
    const QString saved = savedPreferences();
    QVERIFY2(saved == loaded, qPrintable(kind + QStringLiteral(": ") + firstDifference(loaded, saved)));
}

// Two rows of imports: over the document itself and others like it, and over
// a document whose Workflow tab is invalid.
void tst_FullDocumentWalk::focusPassAfterImportsChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("row");
    for (const char *kind : kindNames) {
        QTest::addRow("%s over itself", kind) << QString::fromLatin1(kind) << QList<int>{0, 1, 4};
        QTest::addRow("%s over an invalid Workflow tab", kind) << QString::fromLatin1(kind) << QList<int>{2, 3, 5};
    }
}

void tst_FullDocumentWalk::focusPassAfterImportsChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, row);
    const QUrl image = m_images.fullImage(kind, true);
    QVERIFY2(!image.isEmpty(), "the full-document image could not be built");
    QVERIFY(m_images.load(m_driver.model(), image));
    m_driver.settle(200);

    QObject *validity = m_driver.model()->property("validity").value<QObject *>();
    for (const int index : row) {
        const Import &import = imports.at(index);
        const QString file = import.file(m_images, kind, exportPreferences());
        const QString where = kind + QStringLiteral(", ") + import.name + QStringLiteral(": ");
        QVERIFY2(!file.isEmpty(), qPrintable(where));
        QCOMPARE(importFile(file), QString());
        const Walk walk = walkFocusThroughPages(Scope{});
        QVERIFY2(walk.pages.size() >= 7, qPrintable(where + walk.pages.join(QLatin1String(", "))));
        QVERIFY2(walk.fields > 40, qPrintable(where + QStringLiteral("%1 fields").arg(walk.fields)));
        QVERIFY2(walk.faults.isEmpty(), qPrintable(where + walk.faults.join(QLatin1String("; "))));
        if (index == 2)
            QVERIFY2(validity->property("workflowTabInvalid").toBool(), qPrintable(where + "the tab is valid"));
        // The document that opens the Hardware tests page has it walked in
        // every language, as the loaded one has the others.
        if (index == 3) {
            QVERIFY2(walk.entries.contains(hardwareTestsEntry), qPrintable(where + walk.pages.join(", ")));
            for (const QString &locale : localesEndingWithTheCurrentOne()) {
                m_ct->setLocale(locale);
                const Walk hardwareTests = walkFocusThroughPages(Scope{hardwareTestsEntry, hardwareTestsEntry, false});
                QVERIFY2(hardwareTests.fields > 20,
                         qPrintable(where + locale + QStringLiteral(": %1 fields").arg(hardwareTests.fields)));
            }
        }
        const QString saved = savedPreferences();
        const QString expected = m_images.writtenAsImported(file);
        QVERIFY2(saved == expected, qPrintable(where + firstDifference(expected, saved)));
    }
}

QTEST_MAIN(tst_FullDocumentWalk)

#include "tst_FullDocumentWalk.moc"
