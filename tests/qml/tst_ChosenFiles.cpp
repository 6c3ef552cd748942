/*
 * Checks, through the tool's real window and real file dialogs, where files the tool writes end up
 * and how those dialogs open, close and name files. The engine and WindowDriver are created once
 * in initTestCase and shared by every slot, and the image loaded there is what later slots start
 * from unless they load their own. Each check answers or cancels a dialog with the driver, learns
 * the outcome from the model's message signals through QSignalSpy, and then inspects the file
 * system. The key-folder checks share askForKeyFolder, which walks from the Report page to the
 * folder dialog.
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

// Registers the enum with the meta-type system so QTest::addColumn and QFETCH can carry it in data
// rows.
Q_DECLARE_METATYPE(WindowDriver::Answer)

// Files the tool writes land where the user chose them in the real file
// dialogs, whichever way the choice was made.
class tst_ChosenFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportKeyPairLandsInTheChosenFolder_data();
    void reportKeyPairLandsInTheChosenFolder();
    void cancelledKeyFolderKeepsTheImagesKey();
    void dialogsOpenInTheImageFolderThenInTheLastOneOfTheirKind();
    void dialogsLeaveNoWindowBehind_data();
    void dialogsLeaveNoWindowBehind();
    void dialogsProposeTheirOwnNameNeverTheLastTyped();

private:
    bool askForKeyFolder();
    QString workflowName(int index) const;

    TestImages m_images;
    // Held by pointer so the engine is built in initTestCase, after the application look is set
    // up, rather than when the test object is constructed.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
};

void tst_ChosenFiles::initTestCase()
{
    startup::setUpApplicationLook();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    // An empty path means image() gave no local file, which the next check reports as a failed
    // build.
    const QString image = m_images.image(m_images.preferencesXml(QStringLiteral("4.10"))).toLocalFile();
    QVERIFY2(!image.isEmpty(), "the test image could not be built");
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
}

// Generate on the Report page, then OK to the label: the folder dialog opens.
bool tst_ChosenFiles::askForKeyFolder()
{
    // Returns false at the first step that fails, so the caller's QVERIFY stops before any dialog
    // is answered.
    if (!m_driver.openPage(QStringLiteral("Report"))
        || !m_driver.click(m_driver.find(QStringLiteral("generateButton"))))
        return false;
    QQuickItem *label = m_driver.find(QStringLiteral("labelField"));
    // Waiting for the label field to take focus shows the label prompt is up before OK is clicked;
    // qWaitFor gives false once its timeout passes.
    return label && QTest::qWaitFor([label] { return label->hasActiveFocus(); })
           && m_driver.click(m_driver.find(QStringLiteral("okButton")));
}

void tst_ChosenFiles::reportKeyPairLandsInTheChosenFolder_data()
{
    QTest::addColumn<WindowDriver::Answer>("answer");
    // Two rows run the same check, once for each way a user can name the folder.
    QTest::newRow("path typed, Enter") << WindowDriver::Answer::TypedPath;
    QTest::newRow("folder picked, Choose") << WindowDriver::Answer::PickedInList;
}

// The pair holds the private key: one level up or in the folder the dialog
// started in is a private key where the user did not put it.
void tst_ChosenFiles::reportKeyPairLandsInTheChosenFolder()
{
    QFETCH(WindowDriver::Answer, answer);
    const QString parent = m_images.folder();
    // A subfolder of the images folder, so the check on the parent can tell a pair written one
    // level up.
    const QString chosen = parent + QStringLiteral("/keys");
    QVERIFY(QDir().mkpath(chosen));

    QVERIFY(askForKeyFolder());

    // Spies made after the dialog opens and before it is answered count only this export's
    // outcome.
    QSignalSpy succeeded(m_driver.model(), SIGNAL(successMessageRequested(QString)));
    QSignalSpy failed(m_driver.model(), SIGNAL(errorMessageRequested(QString)));
    QVERIFY(m_driver.answerFileDialog(chosen, answer));
    QTRY_VERIFY(succeeded.count() + failed.count() > 0);
    // failed.value(0) yields an empty list when nothing failed, so building this message is
    // harmless on success.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(succeeded.first().first().toString(),
             QStringLiteral("Successfully exported the report signature key pair to ")
                 + QDir::toNativeSeparators(chosen));

    // Sorted by name, a private and a public file sharing a stem come out private first, since
    // "pr" sorts before "pu"; the two checks below rely on that order.
    const QStringList written = QDir(chosen).entryList(QDir::Files, QDir::Name);
    QCOMPARE(written.size(), 2);
    QVERIFY2(written.first().endsWith(QLatin1String(".private.pem")), qPrintable(written.join(QLatin1Char(' '))));
    QVERIFY2(written.last().endsWith(QLatin1String(".public.pem")), qPrintable(written.join(QLatin1Char(' '))));
    QCOMPARE(QDir(parent).entryList(QDir::Files), QStringList());
}

// The private key the image holds, as a file's bytes.
static QByteArray heldKey(QObject *model, const QString &folder)
{
    const QString path = folder + QStringLiteral("/held.pem");
    // The call's result is not checked: when nothing is written, the open below fails and the
    // empty array stands for the failure.
    QMetaObject::invokeMethod(model, "exportReportSignatureKey", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cancelled in the real dialog, a new key is no key: the image keeps the one
// it has, whose pair the user holds, and the window says so.
void tst_ChosenFiles::cancelledKeyFolderKeepsTheImagesKey()
{
    // A cancelled request can only keep a key if the image already holds one.
    QVERIFY(m_driver.model()->property("hasReportSignatureKey").toBool());
    const QByteArray before = heldKey(m_driver.model(), m_images.folder());
    QVERIFY(!before.isEmpty());

    QVERIFY(askForKeyFolder());
    // Spies made after the dialog opens, so only the cancellation's effects are counted.
    QSignalSpy warned(m_driver.model(), SIGNAL(warningMessageRequested(QString)));
    QSignalSpy announced(m_driver.model(), SIGNAL(reportSignatureKeyChanged(bool)));
    QVERIFY(m_driver.cancelFileDialog());

    QTRY_COMPARE(warned.count(), 1);
    QCOMPARE(warned.first().first().toString(),
             QStringLiteral("No new report signature key: no folder was chosen for the key pair. The image's key is "
                            "unchanged."));
    // No change signal and identical exported bytes together show the key was left as it was.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(heldKey(m_driver.model(), m_images.folder()), before);
}

// Each kind of file keeps its own folder; before the first choice of a kind
// its dialog opens where the image is.
void tst_ChosenFiles::dialogsOpenInTheImageFolderThenInTheLastOneOfTheirKind()
{
    const QString imageFolder = m_images.folder();
    const QString image = imageFolder + QStringLiteral("/bench.iso");
    // QFile::copy does not overwrite, so the copy fails if bench.iso is already in that folder.
    QVERIFY(QFile::copy(m_images.image(m_images.preferencesXml(QStringLiteral("4.10"))).toLocalFile(), image));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());

    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    // No image file has been chosen yet, so Load opens in the folder of the image just loaded.
    QCOMPARE(m_driver.shownDialogFolder(), imageFolder);
    QVERIFY(m_driver.cancelFileDialog());

    QVERIFY(m_driver.openPage(QStringLiteral("General")));
    QQuickItem *preferences = m_driver.findType(QStringLiteral("PreferencesSerializationWidget")).value(0);
    QVERIFY(preferences);
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("exportButton"), preferences)));
    // Preferences export has had no choice of its own yet, so it falls back to the image's folder.
    QCOMPARE(m_driver.shownDialogFolder(), imageFolder);
    const QString exportFolder = m_images.folder();
    QSignalSpy succeeded(m_driver.model(), SIGNAL(successMessageRequested(QString)));
    QVERIFY(m_driver.answerFileDialog(exportFolder + QStringLiteral("/settings.xml")));
    QTRY_COMPARE(succeeded.count(), 1);
    QVERIFY(QFile::exists(exportFolder + QStringLiteral("/settings.xml")));

    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("importButton"), preferences)));
    // Import opens where the export saved, so import and export of preferences share one
    // remembered folder.
    QCOMPARE(m_driver.shownDialogFolder(), exportFolder);
    QVERIFY(m_driver.cancelFileDialog());
    // The image's kind kept its own.
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QCOMPARE(m_driver.shownDialogFolder(), imageFolder);
    QVERIFY(m_driver.cancelFileDialog());
}

QString tst_ChosenFiles::workflowName(int index) const
{
    const auto *workflow = m_driver.model()->property("workflow").value<QObject *>();
    // Empty when the model has no workflow object or the list has no entry at `index`.
    return workflow ? workflow->property("workflowList").toStringList().value(index) : QString();
}

void tst_ChosenFiles::dialogsLeaveNoWindowBehind_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("content");

    // The content need not be valid for its importer: a row checks that the dialog's windows go
    // away, not that the import succeeds.
    QTest::newRow("preferences") << "General"
                                 << "PreferencesSerializationWidget"
                                 << "importButton"
                                 << "settings.xml" << m_images.fullPreferences(QStringLiteral("4.10"));
    QTest::newRow("hybrid list") << "OS"
                                 << "HybridDBSerializationWidget"
                                 << "importButton"
                                 << "drives.txt"
                                 << "ST1000DM003\n";
    QTest::newRow("CA certificate") << "Networking"
                                    << "NetworkSecurityWidget"
                                    << "uploadCaCertificate"
                                    << "ca.pem"
                                    << "not a certificate\n";
    QTest::newRow("workflow") << "Workflow"
                              << "WorkflowEmbeddedWidget"
                              << "importWorkflow"
                              << "quick-wipe.vexlor"
                              << "{\"name\": \"Quick wipe\"}\n";
}

// A file named by typing its path and pressing Enter, as users do: the
// dialog's list of completions, filled once the typed folder is read, would
// stay on screen as a window of its own and take the next click.
void tst_ChosenFiles::dialogsLeaveNoWindowBehind()
{
    QFETCH(QString, page);
    QFETCH(QString, widget);
    QFETCH(QString, button);
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    // Every row starts from a freshly loaded full image, so each page and widget in the table
    // exists.
    QVERIFY(m_images.load(m_driver.model(), m_images.fullImage(QStringLiteral("4.10"))));
    const QString file = m_images.folder() + QLatin1Char('/') + fileName;
    QVERIFY(m_images.writeText(file, content));

    // Reused below to open the same dialog a second time; false when the page does not open, the
    // widget is missing or the click fails.
    const auto openDialog = [&] {
        QQuickItem *box = m_driver.openPage(page) ? m_driver.findType(widget).value(0) : nullptr;
        return box && m_driver.click(m_driver.find(button, box));
    };
    QVERIFY(openDialog());
    QVERIFY(m_driver.answerFileDialog(file));
    // While waiting, the failure message reports how many windows are still shown.
    QTRY_VERIFY2(m_driver.otherWindows().isEmpty(),
                 qPrintable(QStringLiteral("%1 window(s) left").arg(m_driver.otherWindows().size())));
    // The dialog object must be gone, not just hidden.
    QTRY_VERIFY(!WindowDriver::fileDialogExists());
    // An import reads its file while the window waits.
    QTRY_VERIFY(!m_driver.model()->property("hasPendingImage").toBool());
    // The next click reaches the window.
    QVERIFY(m_driver.openPage(QStringLiteral("Report")));

    // Opened again, it offers no name: a path typed now is the whole name.
    QVERIFY(openDialog());
    // An empty name here shows the path typed last time was not carried over.
    QCOMPARE(m_driver.shownDialogName(), QString());
    QVERIFY(m_driver.cancelFileDialog());
    QTRY_VERIFY(m_driver.otherWindows().isEmpty());
}

void tst_ChosenFiles::dialogsProposeTheirOwnNameNeverTheLastTyped()
{
    QVERIFY(m_images.load(m_driver.model(), m_images.fullImage(QStringLiteral("4.10"))));
    // The first workflow in the image's list; empty when the image has none.
    const QString workflow = workflowName(0);
    QVERIFY(!workflow.isEmpty());
    QVERIFY(m_driver.openPage(QStringLiteral("Workflow")));
    QQuickItem *box = m_driver.findType(QStringLiteral("WorkflowEmbeddedWidget")).value(0);
    QVERIFY(box);
    QQuickItem *row = m_driver.find(QStringLiteral("workflowRow_") + workflow, box);
    QVERIFY(row);
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("workflowSelected"), row)));

    const QString folder = m_images.folder();
    // Two passes: the first saves under a different typed name, and the second, marked by the
    // empty string, only opens the dialog again and cancels it.
    for (const QString &typed : {QStringLiteral("elsewhere.vexlor"), QString()}) {
        QVERIFY(m_driver.click(m_driver.find(QStringLiteral("exportWorkflow"), box)));
        // For a workflow named "A" both passes expect "A.vexlor", even after the first pass saved
        // "elsewhere.vexlor".
        QCOMPARE(m_driver.shownDialogName(), workflow + QStringLiteral(".vexlor"));
        if (typed.isEmpty()) {
            QVERIFY(m_driver.cancelFileDialog());
        } else {
            QSignalSpy succeeded(m_driver.model(), SIGNAL(successMessageRequested(QString)));
            QVERIFY(m_driver.answerFileDialog(folder + QLatin1Char('/') + typed));
            QTRY_COMPARE(succeeded.count(), 1);
            QVERIFY(QFile::exists(folder + QLatin1Char('/') + typed));
        }
    }
}

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(tst_ChosenFiles)

#include "tst_ChosenFiles.moc"
