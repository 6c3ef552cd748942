// Start-up and memory of the tool's window beside a minimal Qt Quick window,
// each in fresh processes: the time from starting the process to its first
// frame, and the private memory of the window idle two seconds later. A third
// column starts the tool with its fonts registered by resource path, as
// before, which copies them onto the heap.
//
// Beside the totals, where the child's time goes from main() on: creating the
// application object, registering the fonts, loading the main QML file (its
// types and the objects shown first) and the time to the first frame after
// that. What comes before main() (starting the process, linking the
// libraries) is the total less these.
//
// Run under a display (e.g. xvfb-run -a -s "-screen 0 1600x900x24"):
//   bench_startup [runs]
#include "Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Q_INIT_RESOURCE declares the initialiser where it is used: outside of any
// namespace, to match its definition.
static void initFontResource()
{
    Q_INIT_RESOURCE(window_fonts);
}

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

// Private_Clean + Private_Dirty of the whole process, in KiB.
long privateKiB()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    long total = 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            total += line.split(':').value(1).trimmed().split(' ').value(0).toLong();
    }
    return total;
}

// Reported on standard output as "phase <name> <ms>", each since the one before.
class Phases
{
public:
    Phases() { m_clock.start(); }
    void end(const char *name)
    {
        std::printf("phase %s %lld\n", name, m_clock.restart());
        std::fflush(stdout);
    }

private:
    QElapsedTimer m_clock;
};

int child(int argc, char *argv[], const QString &mode)
{
    Phases phases;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    phases.end("application");
    QQmlApplicationEngine engine;
    if (mode == QLatin1String("minimal")) {
        engine.loadData(minimalQml);
    } else {
        if (mode == QLatin1String("tool-heap-fonts")) {
            initFontResource();
            for (const char *font : {":/Assets/Fonts/Lato-Regular.ttf", ":/Assets/Fonts/NotoSansCJK-Regular.ttc"})
                QFontDatabase::addApplicationFont(QLatin1String(font));
            QGuiApplication::setFont(
                QFont(startup::windowFontFamily(QLocale(QLocale::English, QLocale::UnitedStates))));
            QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Assets/Images/KelmoraLogoDotsColour.svg")));
        } else {
            startup::setUpApplicationLook();
        }
        phases.end("fonts");
        startup::setUpEngine(engine);
        engine.load(startup::mainQml());
    }
    phases.end("load");
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [&application, &phases] {
        static bool first = true;
        if (!first)
            return;
        first = false;
        phases.end("frame");
        std::printf("first-frame\n");
        std::fflush(stdout);
        QTimer::singleShot(2000, &application, [] {
            std::printf("private-kib %ld\n", privateKiB());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    return QApplication::exec();
}

const QStringList phaseNames = {QStringLiteral("application"), QStringLiteral("fonts"), QStringLiteral("load"),
                                QStringLiteral("frame")};

struct Run
{
    double frameMs = -1;
    long privateKiB = -1;
    QMap<QString, double> phaseMs;
};

Run measure(const QString &program, const QString &mode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {QStringLiteral("--child"), mode});
    Run run;
    while (process.waitForReadyRead(60000) || process.canReadLine()) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line == "first-frame")
                run.frameMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            else if (line.startsWith("private-kib "))
                run.privateKiB = line.mid(12).toLong();
            else if (line.startsWith("phase "))
                run.phaseMs[QString::fromLatin1(line.split(' ').value(1))] = line.split(' ').value(2).toDouble();
        }
        if (run.privateKiB >= 0)
            break;
    }
    process.waitForFinished(60000);
    return run;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLatin1(argv[2]));

    QCoreApplication application(argc, argv);
    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const QStringList modes = {QStringLiteral("minimal"), QStringLiteral("tool"), QStringLiteral("tool-heap-fonts")};
    QTextStream out(stdout);
    out << "runs per column: " << runs << "\n";
    out << QStringLiteral("%1 %2 %3\n")
               .arg(QStringLiteral("window"), -18)
               .arg(QStringLiteral("first frame ms"), 16)
               .arg(QStringLiteral("private MiB"), 12);
    // Taking turns, so that a busy moment of the machine hits every column.
    std::vector<std::vector<double>> frames(modes.size());
    std::vector<std::vector<long>> memory(modes.size());
    std::vector<QMap<QString, std::vector<double>>> phases(modes.size());
    for (int run = 0; run < runs; ++run) {
        for (int mode = 0; mode < modes.size(); ++mode) {
            const Run result = measure(QCoreApplication::applicationFilePath(), modes[mode]);
            frames[mode].push_back(result.frameMs);
            memory[mode].push_back(result.privateKiB);
            for (const QString &name : phaseNames)
                phases[mode][name].push_back(result.phaseMs.value(name, 0));
        }
    }
    const double minimalMs = median(frames[0]);
    for (int mode = 0; mode < modes.size(); ++mode) {
        const double frameMs = median(frames[mode]);
        out << QStringLiteral("%1 %2 %3  (%4 x minimal)\n")
                   .arg(modes[mode], -18)
                   .arg(frameMs, 16, 'f', 0)
                   .arg(static_cast<double>(median(memory[mode])) / 1024.0, 12, 'f', 1)
                   .arg(minimalMs > 0 ? frameMs / minimalMs : 0, 0, 'f', 2);
    }
    out << "\nmedian ms of each step from main() on (the rest of the first frame's time is before main())\n";
    out << QStringLiteral("%1").arg(QStringLiteral("window"), -18);
    for (const QString &name : phaseNames)
        out << QStringLiteral(" %1").arg(name, 12);
    out << "\n";
    for (int mode = 0; mode < modes.size(); ++mode) {
        out << QStringLiteral("%1").arg(modes[mode], -18);
        for (const QString &name : phaseNames)
            out << QStringLiteral(" %1").arg(median(phases[mode][name]), 12, 'f', 0);
        out << "\n";
    }
    return 0;
}
