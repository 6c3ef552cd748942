#include "QmlTypes.h"

#include <QObject>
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
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qml, QmlTestSetup)

#include "tst_qml.moc"
