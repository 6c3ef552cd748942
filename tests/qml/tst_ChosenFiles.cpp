#include "TestImages.h"
#include "WindowDriver.h"

#include "Startup.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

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
    void dialogsOpenInTheImageFolderThenInTheLastOneOfTheirKind();

private:
    TestImages m_images;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WindowDriver m_driver;
};

void tst_ChosenFiles::initTestCase()
{
    startup::setUpApplicationLook();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_driver.start(*m_engine));
    const QString image = m_images.image(m_images.preferencesXml(QStringLiteral("4.10"))).toLocalFile();
    QVERIFY2(!image.isEmpty(), "the test image could not be built");
    QCOMPARE(m_driver.loadThroughDialog(image), QString());
}

void tst_ChosenFiles::reportKeyPairLandsInTheChosenFolder_data()
{
    QTest::addColumn<WindowDriver::Answer>("answer");
    QTest::newRow("path typed, Enter") << WindowDriver::Answer::TypedPath;
    QTest::newRow("folder picked, Choose") << WindowDriver::Answer::PickedInList;
}

// The pair holds the private key: one level up or in the folder the dialog
// started in is a private key where the user did not put it.
void tst_ChosenFiles::reportKeyPairLandsInTheChosenFolder()
{
    QFETCH(WindowDriver::Answer, answer);
    const QString parent = m_images.folder();
    const QString chosen = parent + QStringLiteral("/keys");
    QVERIFY(QDir().mkpath(chosen));

    QVERIFY(m_driver.openPage(QStringLiteral("Report")));
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("generateButton"))));
    QQuickItem *label = m_driver.find(QStringLiteral("labelField"));
    QVERIFY(label);
    QTRY_VERIFY(label->hasActiveFocus());
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("okButton"))));

    QSignalSpy succeeded(m_driver.model(), SIGNAL(successMessageRequested(QString)));
    QSignalSpy failed(m_driver.model(), SIGNAL(errorMessageRequested(QString)));
    QVERIFY(m_driver.answerFileDialog(chosen, answer));
    QTRY_VERIFY(succeeded.count() + failed.count() > 0);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(succeeded.first().first().toString(),
             QStringLiteral("Successfully exported the report signature key pair to ")
                 + QDir::toNativeSeparators(chosen));

    const QStringList written = QDir(chosen).entryList(QDir::Files, QDir::Name);
    QCOMPARE(written.size(), 2);
    QVERIFY2(written.first().endsWith(QLatin1String(".private.pem")), qPrintable(written.join(QLatin1Char(' '))));
    QVERIFY2(written.last().endsWith(QLatin1String(".public.pem")), qPrintable(written.join(QLatin1Char(' '))));
    QCOMPARE(QDir(parent).entryList(QDir::Files), QStringList());
}

// Each kind of file keeps its own folder; before the first choice of a kind
// its dialog opens where the image is.
void tst_ChosenFiles::dialogsOpenInTheImageFolderThenInTheLastOneOfTheirKind()
{
    const QString imageFolder = m_images.folder();
    const QString image = imageFolder + QStringLiteral("/bench.iso");
    QVERIFY(QFile::copy(m_images.image(m_images.preferencesXml(QStringLiteral("4.10"))).toLocalFile(), image));
    QCOMPARE(m_driver.loadThroughDialog(image), QString());

    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QCOMPARE(m_driver.shownDialogFolder(), imageFolder);
    QVERIFY(m_driver.cancelFileDialog());

    QVERIFY(m_driver.openPage(QStringLiteral("General")));
    QQuickItem *preferences = m_driver.findType(QStringLiteral("PreferencesSerializationWidget")).value(0);
    QVERIFY(preferences);
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("exportButton"), preferences)));
    QCOMPARE(m_driver.shownDialogFolder(), imageFolder);
    const QString exportFolder = m_images.folder();
    QSignalSpy succeeded(m_driver.model(), SIGNAL(successMessageRequested(QString)));
    QVERIFY(m_driver.answerFileDialog(exportFolder + QStringLiteral("/settings.xml")));
    QTRY_COMPARE(succeeded.count(), 1);
    QVERIFY(QFile::exists(exportFolder + QStringLiteral("/settings.xml")));

    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("importButton"), preferences)));
    QCOMPARE(m_driver.shownDialogFolder(), exportFolder);
    QVERIFY(m_driver.cancelFileDialog());
    // The image's kind kept its own.
    QVERIFY(m_driver.click(m_driver.find(QStringLiteral("loadButton"))));
    QCOMPARE(m_driver.shownDialogFolder(), imageFolder);
    QVERIFY(m_driver.cancelFileDialog());
}

QTEST_MAIN(tst_ChosenFiles)

#include "tst_ChosenFiles.moc"
