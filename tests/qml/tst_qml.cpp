#include "QmlTypes.h"
#include "TestImages.h"

#include <QApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Makes the tests import the modules from the resources and know the "Orvik"
// types, as the application does.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerQmlTypes("Orvik"); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("TestImages"), &m_images);
    }

private:
    TestImages m_images;
};

// A QApplication, as the tool makes: the folder dialogs are then Qt's widget
// dialogs, as in the tool, where without one they would need Qt Quick
// Controls 1, which the tool does not use.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml.moc"
