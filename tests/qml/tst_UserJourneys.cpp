#include "TestImages.h"
#include "WindowDriver.h"

#include "Startup.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One change a user makes on a page: a check box toggled, or a text typed.
struct Edit
{
    QString page;
    QString control;
    QString text; // empty: toggle the check box
};

// One control on every page a manual-process image of 4.10 opens (the
// Workflow page belongs to the workflow process; the Verification page to the
// verification product). The custom field is added with the table's button.
const QList<Edit> edits = {
    {QStringLiteral("General"), QStringLiteral("description"), QStringLiteral("Bench image, end to end")},
    {QStringLiteral("Process"), QStringLiteral("showRemovableDevices"), {}},
    {QStringLiteral("Security"), QStringLiteral("useWriteSame"), {}},
    {QStringLiteral("Hardware tests"), QStringLiteral("enable"), {}},
    {QStringLiteral("Report"), QStringLiteral("writeFingerprint"), {}},
    {QStringLiteral("Communication"), QStringLiteral("timeout"), QStringLiteral("45")},
    {QStringLiteral("Networking"), QStringLiteral("networkInfo"), {}},
    {QStringLiteral("OS"), QStringLiteral("afterBoot"), {}},
};

const QString customFieldTitle = QStringLiteral("Asset tag");

} // namespace

// The tool as a user meets it: images chosen in the load dialog, changes made
// with clicks and typing on every page, saved as a new file and in place, and
// read again from disk.
class tst_UserJourneys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void changesOnEveryPageSurviveSaveAs();
    void saveInPlaceKeepsTheChange();
    void refusedImageLeavesTheWindowUsable();

private:
    QQuickItem *control(const Edit &edit);
    QString copyOfImage(const QString &name);

    TestImages m_images;
    QTemporaryDir m_folder;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
    QString m_image;
};

void tst_UserJourneys::initTestCase()
{
    QVERIFY(m_folder.isValid());
    startup::setUpApplicationLook();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    m_image =
        m_images.image(m_images.preferencesXml(QStringLiteral("4.10"), TestImages::manualProcess())).toLocalFile();
    QVERIFY2(!m_image.isEmpty(), "the test image could not be built");
}

QString tst_UserJourneys::copyOfImage(const QString &name)
{
    const QString copy = m_folder.filePath(name);
    QFile::remove(copy);
    return QFile::copy(m_image, copy) ? copy : QString();
}

QQuickItem *tst_UserJourneys::control(const Edit &edit)
{
    if (!m_driver.openPage(edit.page))
        return nullptr;
    return m_driver.find(edit.control, m_driver.currentPage());
}

void tst_UserJourneys::changesOnEveryPageSurviveSaveAs()
{
    const QString original = copyOfImage(QStringLiteral("original.iso"));
    QCOMPARE(m_driver.loadThroughDialog(original), QString());

    QHash<QString, bool> checkedBefore;
    for (const Edit &edit : edits) {
        QQuickItem *field = control(edit);
        QVERIFY2(field, qPrintable(edit.page + QLatin1Char('/') + edit.control));
        if (edit.text.isEmpty()) {
            checkedBefore.insert(edit.control, field->property("checked").toBool());
            QVERIFY2(m_driver.click(field), qPrintable(edit.control));
            QCOMPARE(field->property("checked").toBool(), !checkedBefore.value(edit.control));
        } else {
            QVERIFY2(m_driver.type(field, edit.text), qPrintable(edit.control));
            QCOMPARE(field->property("text").toString(), edit.text);
        }
    }

    QVERIFY(m_driver.openPage(QStringLiteral("Custom fields")));
    // The add button stands after the last column: the table is scrolled to its
    // right end first, as a user drags its horizontal scroll bar.
    QQuickItem *table = m_driver.find(QStringLiteral("customFieldsTable"), m_driver.currentPage());
    QVERIFY(table);
    auto *body = table->property("body").value<QQuickItem *>();
    QVERIFY(body);
    body->setProperty("contentX",
                      body->property("originX").toReal() + body->property("contentWidth").toReal() - body->width());
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("addButton"), m_driver.currentPage())));
    QTRY_VERIFY(m_driver.find(QStringLiteral("titleField"), m_driver.currentPage()));
    QVERIFY(m_driver.type(m_driver.find(QStringLiteral("titleField"), m_driver.currentPage()), customFieldTitle));

    const QString saved = m_folder.filePath(QStringLiteral("edited.iso"));
    QCOMPARE(m_driver.saveAsThroughDialog(saved), QString());
    QVERIFY(QFile::exists(saved));

    // The original is reloaded first, so that what follows comes from the file.
    QCOMPARE(m_driver.loadThroughDialog(original), QString());
    QCOMPARE(m_driver.loadThroughDialog(saved), QString());
    for (const Edit &edit : edits) {
        QQuickItem *field = control(edit);
        QVERIFY2(field, qPrintable(edit.page + QLatin1Char('/') + edit.control));
        if (edit.text.isEmpty())
            QVERIFY2(field->property("checked").toBool() != checkedBefore.value(edit.control),
                     qPrintable(edit.control));
        else
            QCOMPARE(field->property("text").toString(), edit.text);
    }
    QVERIFY(m_driver.openPage(QStringLiteral("Custom fields")));
    QQuickItem *title = m_driver.find(QStringLiteral("titleField"), m_driver.currentPage());
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), customFieldTitle);
}

void tst_UserJourneys::saveInPlaceKeepsTheChange()
{
    const QString image = copyOfImage(QStringLiteral("in-place.iso"));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    const Edit edit = edits.first();
    QVERIFY(m_driver.type(control(edit), QStringLiteral("Saved in place")));
    QCOMPARE(m_driver.save(), QString());
    QVERIFY(m_driver.notes().contains(QStringLiteral("The image has been successfully saved as ")
                                      + QDir::toNativeSeparators(image)));

    QCOMPARE(m_driver.loadThroughDialog(m_image), QString());
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    QCOMPARE(control(edit)->property("text").toString(), QStringLiteral("Saved in place"));
}

// A file that is no product image is refused with a note; the image that was
// open stays, and every control still answers.
void tst_UserJourneys::refusedImageLeavesTheWindowUsable()
{
    QCOMPARE(m_driver.loadThroughDialog(m_image), QString());
    const QString bogus = m_folder.filePath(QStringLiteral("not-an-image.iso"));
    QVERIFY(m_images.writeText(bogus, QStringLiteral("no sections in here\n")));

    const QString refusal = m_driver.loadThroughDialog(bogus);
    QVERIFY2(refusal.startsWith(QLatin1String("Failed loading a valid Kelmora Skorvane image from ")),
             qPrintable(refusal));
    QVERIFY(m_driver.notes().contains(refusal));
    QVERIFY(m_driver.find(QStringLiteral("saveButton"))->isEnabled());

    QVERIFY(m_driver.openPage(QStringLiteral("OS")));
    QVERIFY(m_driver.openPage(QStringLiteral("General")));
    QVERIFY(m_driver.type(control(edits.first()), QStringLiteral("Still editable")));
    QCOMPARE(m_driver.saveAsThroughDialog(m_folder.filePath(QStringLiteral("after-refusal.iso"))), QString());
}

QTEST_MAIN(tst_UserJourneys)

#include "tst_UserJourneys.moc"
