#include "QmlTypes.h"
#include "TestImages.h"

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
    void applicationAvailable()
    {
        registerQmlTypes("Orvik");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("TestImages"), &m_images);
    }

private:
    TestImages m_images;
};

QUICK_TEST_MAIN_WITH_SETUP(qml, QmlTestSetup)

#include "tst_qml.moc"
