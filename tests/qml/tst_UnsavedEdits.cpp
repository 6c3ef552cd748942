/*
 * Drives the application's QML window through WindowDriver to check that unsaved edits survive
 * loading another image or closing the window unless the user chooses Discard. initTestCase starts
 * the engine once and builds one preferences image. Each test copies that image or builds its own,
 * loads it through the file dialog, and types into the General page's description field. It then
 * answers the unsaved-changes question by the button's object name. All tests share one window and
 * each loads its own image first, and closeAsksFirst leaves the window closed.
 */
#include "TestImages.h"
#include "WindowDriver.h"

#include "Startup.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

// Edits a user has not saved are never thrown away without a question:
// loading another image or closing the window asks first, and the title
// shows the open file and whether it holds unsaved edits.
class tst_UnsavedEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleNamesTheFileAndMarksEdits();
    void loadAsksFirst();
    void questionOpensOnTheAnswerThatLosesNothing();
    void questionOnAnImageThatCannotBeSavedSaysWhy();
    void closeAsksFirst();

private:
    // Gives each test its own file to edit; returns an empty string when QFile::copy fails, which
    // includes a file of that name already existing in the folder, since QFile::copy does not
    // overwrite.
    QString copyOfImage(const QString &name);
    QQuickItem *descriptionField();
    QString windowTitle() const { return m_driver.window()->title(); }
    QString focusedAnswer() const;
    void edit(const QString &text);

    // Builds the preference images, gives the folder copies go to, and reads back what a saved
    // image holds.
    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
    // Local path of the image built in initTestCase; the copies start from it, and loadAsksFirst
    // loads it as its other image.
    QString m_image;
};

namespace {
// Suffix the title carries after the file name; before any load the title is the name alone,
// without the leading " - ".
const QString product = QStringLiteral(" - Kelmora Skorvane Configuration Tool");
}

void tst_UnsavedEdits::initTestCase()
{
    startup::setUpApplicationLook();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    QCOMPARE(windowTitle(), QStringLiteral("Kelmora Skorvane Configuration Tool"));
    m_image =
        m_images.image(m_images.preferencesXml(QStringLiteral("4.10"), TestImages::manualProcess())).toLocalFile();
    QVERIFY2(!m_image.isEmpty(), "the test image could not be built");
}

QString tst_UnsavedEdits::copyOfImage(const QString &name)
{
    const QString copy = m_images.folder() + QLatin1Char('/') + name;
    return QFile::copy(m_image, copy) ? copy : QString();
}

QQuickItem *tst_UnsavedEdits::descriptionField()
{
    // find is given the current page, so General must be open first; null comes back when it
    // cannot be opened.
    if (!m_driver.openPage(QStringLiteral("General")))
        return nullptr;
    return m_driver.find(QStringLiteral("description"), m_driver.currentPage());
}

void tst_UnsavedEdits::edit(const QString &text)
{
    QQuickItem *field = descriptionField();
    QVERIFY(field);
    QVERIFY(m_driver.type(field, text));
    // Waits until the model reports the edit, so the title and question checks that follow start
    // from a modified state.
    QTRY_VERIFY(m_driver.model()->property("modified").toBool());
}

void tst_UnsavedEdits::titleNamesTheFileAndMarksEdits()
{
    const QString image = copyOfImage(QStringLiteral("title.iso"));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    // Only the file name appears, not its folder.
    QCOMPARE(windowTitle(), QStringLiteral("title.iso") + product);

    // Walking the pages writes nothing.
    for (const QString &page : {QStringLiteral("Process"), QStringLiteral("Security"), QStringLiteral("Report"),
                                QStringLiteral("Communication"), QStringLiteral("Networking"), QStringLiteral("OS"),
                                QStringLiteral("General")})
        QVERIFY2(m_driver.openPage(page), qPrintable(page));
    const QString original = descriptionField()->property("text").toString();

    edit(QStringLiteral("Bench 11"));
    // A trailing "*" on the name marks unsaved edits.
    QTRY_COMPARE(windowTitle(), QStringLiteral("title.iso*") + product);
    // Typed back as it was: nothing left to save.
    QVERIFY(m_driver.type(descriptionField(), original));
    QTRY_COMPARE(windowTitle(), QStringLiteral("title.iso") + product);

    edit(QStringLiteral("Bench 12"));
    // An empty string here, as from loadThroughDialog, means no error message.
    QCOMPARE(m_driver.save(), QString());
    QTRY_COMPARE(windowTitle(), QStringLiteral("title.iso") + product);
}

void tst_UnsavedEdits::loadAsksFirst()
{
    const QString image = copyOfImage(QStringLiteral("load.iso"));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());

    // Cancel: no dialog, the edit stays.
    edit(QStringLiteral("Kept after cancel"));
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    // With edits present, Load shows the question instead of the file dialog.
    QVERIFY(m_driver.unsavedChangesAsked());
    QVERIFY(m_driver.answerUnsavedChanges(QStringLiteral("unsavedCancelButton")));
    // The dialogs exist only while they are open.
    QVERIFY(!WindowDriver::fileDialogExists());
    QCOMPARE(descriptionField()->property("text").toString(), QStringLiteral("Kept after cancel"));
    QVERIFY(m_driver.model()->property("modified").toBool());
    QCOMPARE(windowTitle(), QStringLiteral("load.iso*") + product);

    // Save: the edit is in the file before the other image comes.
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QVERIFY(m_driver.answerUnsavedChanges(QStringLiteral("unsavedSaveButton")));
    // After Save, the file dialog that follows loads the shared image; reloading load.iso at 202
    // then proves the edit reached that copy.
    QCOMPARE(m_driver.answerFileDialog(m_image), true);
    QTRY_COMPARE(windowTitle(), QFileInfo(m_image).fileName() + product);
    // Waits until the model no longer reports a pending image before loading again.
    QTRY_VERIFY(!m_driver.model()->property("hasPendingImage").toBool());
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    QCOMPARE(descriptionField()->property("text").toString(), QStringLiteral("Kept after cancel"));

    // Discard: the other image comes, the file keeps what it had.
    edit(QStringLiteral("Thrown away"));
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QVERIFY(m_driver.answerUnsavedChanges(QStringLiteral("unsavedDiscardButton")));
    // Discard then reloads the same copy, so the text read back comes from the file, not from the
    // thrown-away edit.
    QVERIFY(m_driver.answerFileDialog(image));
    QTRY_VERIFY(!m_driver.model()->property("hasPendingImage").toBool());
    QTRY_COMPARE(descriptionField()->property("text").toString(), QStringLiteral("Kept after cancel"));
    QCOMPARE(windowTitle(), QStringLiteral("load.iso") + product);
}

QString tst_UnsavedEdits::focusedAnswer() const
{
    const QQuickItem *focused = m_driver.window()->activeFocusItem();
    // Empty when no item in the window has active focus.
    return focused ? focused->objectName() : QString();
}

// Space or Enter right after the question must never throw edits away: a
// Discard answered before leaves no mark on the next question.
void tst_UnsavedEdits::questionOpensOnTheAnswerThatLosesNothing()
{
    const QString image = copyOfImage(QStringLiteral("focus.iso"));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    edit(QStringLiteral("Saved with Enter"));
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QVERIFY(m_driver.answerUnsavedChanges(QStringLiteral("unsavedDiscardButton")));
    // Cancelling the file dialog after Discard keeps the edits, so the next question comes right
    // after a Discard answer.
    QVERIFY(m_driver.cancelFileDialog());
    QVERIFY(m_driver.model()->property("modified").toBool());

    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QVERIFY(m_driver.unsavedChangesAsked());
    // Focus must be on Save again even though Discard was the last answer.
    QTRY_COMPARE(focusedAnswer(), QStringLiteral("unsavedSaveButton"));
    QTest::keyClick(m_driver.window(), Qt::Key_Return);
    // Saved, the step asked about goes on: the load dialog opens.
    QVERIFY(m_driver.cancelFileDialog());
    QTRY_VERIFY(!m_driver.model()->property("modified").toBool());
    // Reads the preferences out of the saved file itself, not the model.
    QVERIFY(m_images.preferencesOf(QUrl::fromLocalFile(image)).contains(QStringLiteral("Saved with Enter")));
}

// Invalid settings keep an image from being saved: the question opens on
// Cancel and says, beside the greyed Save, which pages hold them.
void tst_UnsavedEdits::questionOnAnImageThatCannotBeSavedSaysWhy()
{
    // The hotplug timeout of 10 is what the test expects to leave the Process page invalid, which
    // disables Save (checked at 258).
    const QString outOfRangeTimeout =
        TestImages::manualProcess()
        + QStringLiteral("<raid><show_logical_disks>false</show_logical_disks>"
                         "<enable_passthrough>true</enable_passthrough></raid>"
                         "<report><per_drive>true</per_drive></report>"
                         "<hotplug><enabled>true</enabled><timeout>10</timeout></hotplug>");
    // Built fresh rather than copied, since it needs different preferences from the shared image.
    const QString image =
        m_images.image(m_images.preferencesXml(QStringLiteral("4.10"), outOfRangeTimeout)).toLocalFile();
    QVERIFY2(!image.isEmpty(), "the test image could not be built");
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    edit(QStringLiteral("Kept by Cancel"));
    QVERIFY(!m_driver.find(QStringLiteral("saveButton"))->isEnabled());

    // close() returns false while the question holds the window open.
    QVERIFY(!m_driver.window()->close());
    QVERIFY(m_driver.unsavedChangesAsked());
    // With Save unavailable, focus starts on Cancel, so the Return at 267 keeps the edits.
    QTRY_COMPARE(focusedAnswer(), QStringLiteral("unsavedCancelButton"));
    QQuickItem *reason = m_driver.find(QStringLiteral("unsavedSaveReason"));
    QVERIFY(reason && reason->isVisible());
    QCOMPARE(reason->property("text").toString(),
             QStringLiteral("The image cannot be saved while these pages hold invalid settings: Process"));
    QTest::keyClick(m_driver.window(), Qt::Key_Return);
    QTRY_VERIFY(!m_driver.unsavedChangesAsked());
    QVERIFY(m_driver.window()->isVisible());
    QCOMPARE(descriptionField()->property("text").toString(), QStringLiteral("Kept by Cancel"));
}

// Last: the window ends up closed.
void tst_UnsavedEdits::closeAsksFirst()
{
    const QString image = copyOfImage(QStringLiteral("close.iso"));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
    edit(QStringLiteral("Saved on close"));

    // The first close is refused, and the question's Cancel keeps the window and the edit.
    QVERIFY(!m_driver.window()->close());
    QVERIFY(m_driver.answerUnsavedChanges(QStringLiteral("unsavedCancelButton")));
    QVERIFY(m_driver.window()->isVisible());
    QCOMPARE(descriptionField()->property("text").toString(), QStringLiteral("Saved on close"));

    (void)m_driver.window()->close();
    QVERIFY(m_driver.answerUnsavedChanges(QStringLiteral("unsavedSaveButton")));
    QTRY_VERIFY(!m_driver.window()->isVisible());
    // The file is read only after no image is pending, so the save has finished.
    QTRY_VERIFY(!m_driver.model()->property("hasPendingImage").toBool());
    QVERIFY(m_images.preferencesOf(QUrl::fromLocalFile(image)).contains(QStringLiteral("Saved on close")));
}

// QTEST_MAIN runs the slots in declaration order, which keeps closeAsksFirst last.
QTEST_MAIN(tst_UnsavedEdits)

#include "tst_UnsavedEdits.moc"
