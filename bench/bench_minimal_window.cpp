// The anchor of bench_startup: the smallest Qt Quick program, one window with
// one text, linked with Qt alone. Started and timed by bench_startup exactly
// as the tool is, and reporting in the same words (StartupProbe).
#include "StartupProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

const char *const minimalQml = R"(
import QtQuick 2.14
import QtQuick.Window 2.14
Window {
    visible: true
    width: 1600
    height: 900
    Text { anchors.centerIn: parent; text: "Kelmora" }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    StartupProbe probe;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication application(argc, argv);
    probe.endPhase("application");
    QQmlApplicationEngine engine;
    engine.loadData(minimalQml);
    probe.endPhase("load");
    if (engine.rootObjects().isEmpty() || !probe.watchFirstFrame(engine.rootObjects().first()))
        return 1;
    return QGuiApplication::exec();
}
