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
    {QStringLiteral("another full document"),
     [](TestImages &images, const QString &kind, const QString &) { return images.otherFullPreferences(kind); }},
    {QStringLiteral("every list empty"),
     [](TestImages &images, const QString &kind, const QString &) { return images.fullPreferences(kind, true); }},
    {QStringLiteral("full again"),
     [](TestImages &images, const QString &kind, const QString &) { return images.fullPreferences(kind); }},
};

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

} // namespace

// The real window over documents as full as real ones. The focus passes
// through every field of every page the navigation opens, found from the
// window's item tree: after a load, in each of the window's languages, the save
// writes the loaded document byte for byte; after each preference import it
// writes exactly what the data layer writes for the imported file.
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
    int walkFocusThroughEveryPage(QStringList &pagesWalked);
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
    m_driver.settle(100);
    if (!failed.isEmpty())
        return failed.first().first().toString();
    return warned.isEmpty() ? QString() : warned.first().first().toString();
}

// Opens every page the navigation offers and gives the focus to every field
// on it that takes the focus from the keyboard, one after the other; the
// number of fields passed.
int tst_FullDocumentWalk::walkFocusThroughEveryPage(QStringList &pagesWalked)
{
    QList<QQuickItem *> entries = m_driver.findType(QStringLiteral("CTPageButton"));
    std::sort(entries.begin(), entries.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    int passed = 0;
    for (QQuickItem *entry : entries) {
        if (!entry->isVisible() || !entry->isEnabled())
            continue;
        const QString text = entry->property("text").toString();
        if (!m_driver.openPage(text))
            continue;
        pagesWalked << text;
        QQuickItem *page = m_driver.currentPage();
        if (!page)
            continue;
        const auto items = m_driver.items(page);
        for (QQuickItem *item : items) {
            if (!item->activeFocusOnTab() || !item->isVisible() || !item->isEnabled())
                continue;
            item->forceActiveFocus(Qt::TabFocusReason);
            ++passed;
        }
        entry->forceActiveFocus(Qt::TabFocusReason);
        m_driver.settle(20);
    }
    return passed;
}

QString tst_FullDocumentWalk::savedPreferences()
{
    const QUrl target = QUrl::fromLocalFile(m_images.folder() + QStringLiteral("/saved.iso"));
    QMetaObject::invokeMethod(m_driver.model(), "saveAs", Q_ARG(QUrl, target));
    m_images.finishTask(m_driver.model());
    return m_images.preferencesOf(target);
}

void tst_FullDocumentWalk::focusPassInEveryLanguageChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"3.5", "4.4", "4.10", "verification-4.10"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Each language switch rebuilds every translated list the pages show; in each
// language the focus passes through every field again.
void tst_FullDocumentWalk::focusPassInEveryLanguageChangesNothing()
{
    QFETCH(QString, kind);
    const QUrl image = m_images.fullImage(kind);
    QVERIFY2(!image.isEmpty(), "the full-document image could not be built");
    const QString loaded = m_images.preferencesOf(image);
    QVERIFY(!loaded.isEmpty());
    QVERIFY(m_images.load(m_driver.model(), image));
    m_driver.settle(200);

    QQuickItem *localeSwitch = m_driver.find(QStringLiteral("localeSwitch"));
    QVERIFY(localeSwitch);
    QStringList locales = localeSwitch->property("model").toStringList();
    QCOMPARE(locales.size(), 14);
    // The walk ends in the language it started in, which the next test finds.
    const QString first = m_ct->locale();
    locales.removeAll(first);
    locales.append(first);

    for (const QString &locale : qAsConst(locales)) {
        m_ct->setLocale(locale);
        QCOMPARE(m_ct->locale(), locale);
        QStringList pages;
        const int fields = walkFocusThroughEveryPage(pages);
        QVERIFY2(pages.size() >= 8, qPrintable(locale + QStringLiteral(": ") + pages.join(QLatin1String(", "))));
        QVERIFY2(fields > 40, qPrintable(locale + QStringLiteral(": %1 fields").arg(fields)));
    }
    const QString saved = savedPreferences();
    QVERIFY2(saved == loaded, qPrintable(kind + QStringLiteral(": ") + firstDifference(loaded, saved)));
}

void tst_FullDocumentWalk::focusPassAfterImportsChangesNothing_data()
{
    focusPassInEveryLanguageChangesNothing_data();
}

void tst_FullDocumentWalk::focusPassAfterImportsChangesNothing()
{
    QFETCH(QString, kind);
    const QUrl image = m_images.fullImage(kind, true);
    QVERIFY2(!image.isEmpty(), "the full-document image could not be built");
    QVERIFY(m_images.load(m_driver.model(), image));
    m_driver.settle(200);

    for (const Import &import : imports) {
        const QString file = import.file(m_images, kind, exportPreferences());
        QVERIFY2(!file.isEmpty(), qPrintable(import.name));
        QCOMPARE(importFile(file), QString());
        QStringList pages;
        const int fields = walkFocusThroughEveryPage(pages);
        QVERIFY2(pages.size() >= 8, qPrintable(import.name + QStringLiteral(": ") + pages.join(QLatin1String(", "))));
        QVERIFY2(fields > 40, qPrintable(import.name + QStringLiteral(": %1 fields").arg(fields)));
        const QString saved = savedPreferences();
        const QString expected = m_images.writtenAsImported(file);
        QVERIFY2(saved == expected, qPrintable(kind + QStringLiteral(", ") + import.name + QStringLiteral(": ")
                                               + firstDifference(expected, saved)));
    }
}

QTEST_MAIN(tst_FullDocumentWalk)

#include "tst_FullDocumentWalk.moc"
