// Start-up and memory of the tool's window beside a minimal Qt Quick window,
// each in fresh processes: the time from starting the process to its first
// frame, and the private memory of the window idle two seconds later. The
// minimal window is a program of its own (bench_minimal_window, beside this
// one), linked with Qt alone, so that it pays nothing for the tool's
// libraries; the tool runs as a child of this program, which links what the
// tool links. A third column starts the tool with its fonts registered by
// resource path, as before, which copies them onto the heap. Each is started
// and timed the same way, and reports the same way (StartupProbe).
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
#include "StartupProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTextStream>

#include <algorithm>
#include <vector>

// Q_INIT_RESOURCE declares the initialiser where it is used: outside of any
// namespace, to match its definition.
static void initFontResource()
{
    Q_INIT_RESOURCE(window_fonts);
}

namespace {

int child(int argc, char *argv[], const QString &mode)
{
    StartupProbe probe;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    probe.endPhase("application");
    QQmlApplicationEngine engine;
    if (mode == QLatin1String("tool-heap-fonts")) {
        initFontResource();
        for (const char *font : {":/Assets/Fonts/Lato-Regular.ttf", ":/Assets/Fonts/NotoSansCJK-Regular.ttc"})
            QFontDatabase::addApplicationFont(QLatin1String(font));
        QGuiApplication::setFont(QFont(startup::windowFontFamily(QLocale(QLocale::English, QLocale::UnitedStates))));
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Assets/Images/KelmoraLogoDotsColour.svg")));
    } else {
        startup::setUpApplicationLook();
    }
    probe.endPhase("fonts");
    startup::setUpEngine(engine);
    engine.load(startup::mainQml());
    probe.endPhase("load");
    if (engine.rootObjects().isEmpty() || !probe.watchFirstFrame(engine.rootObjects().first()))
        return 1;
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

// Started with the same kind of arguments whichever program it is.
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
    const QString minimalProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_minimal_window");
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
            const Run result =
                measure(mode == 0 ? minimalProgram : QCoreApplication::applicationFilePath(), modes[mode]);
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
