/*
 * Prints the probe's timing and memory lines, flushing after each so a reading process sees them
 * at once.
 */
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

// Private_Clean + Private_Dirty of the whole process, in KiB.
long privateKiB()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    long total = 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        // A line such as "Private_Clean:   1234 kB" yields 1234 once the text after the colon is
        // trimmed and cut at the space; an unreadable file gives -1.
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            total += line.split(':').value(1).trimmed().split(' ').value(0).toLong();
    }
    return total;
}

} // namespace

StartupProbe::StartupProbe()
{
    m_clock.start();
}

void StartupProbe::endPhase(const char *name)
{
    // restart returns the milliseconds since the last start and starts again, so each phase is
    // timed from the previous one or from construction.
    std::printf("phase %s %lld\n", name, m_clock.restart());
    std::fflush(stdout);
}

bool StartupProbe::watchFirstFrame(const QObject *root)
{
    auto *window = qobject_cast<QQuickWindow *>(const_cast<QObject *>(root));
    if (!window)
        return false;
    // frameSwapped fires on every frame; the mutable captured flag lets only the first one report.
    QObject::connect(window, &QQuickWindow::frameSwapped, QCoreApplication::instance(), [this, first = true]() mutable {
        if (!first)
            return;
        first = false;
        endPhase("frame");
        std::printf("first-frame\n");
        std::fflush(stdout);
        QTimer::singleShot(2000, QCoreApplication::instance(), [] {
            std::printf("private-kib %ld\n", privateKiB());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    return true;
}
