#include "Startup.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <csignal>

namespace {

void onObjectCreated(QObject *object, const QUrl &url)
{
    if (!object && url == startup::mainQml())
        QCoreApplication::exit(-1);
}

} // namespace

int main(int argc, char *argv[])
{
    // A write beyond the file-size limit must fail and be reported, not end the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    startup::setUpApplicationLook();

    QQmlApplicationEngine engine;
    startup::setUpEngine(engine);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &application, onObjectCreated,
                     Qt::QueuedConnection);
    engine.load(startup::mainQml());
    return QApplication::exec();
}
