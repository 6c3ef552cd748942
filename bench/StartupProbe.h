#pragma once

#include <QElapsedTimer>

class QObject;

// What a window started by bench_startup reports on its standard output, the
// same for the tool and for the minimal window: "phase <name> <ms>" at the end
// of each step, timed from the step before; "first-frame" once its first frame
// is shown; "private-kib <n>", its private memory, two seconds later, when it
// quits.
class StartupProbe
{
public:
    StartupProbe();

    void endPhase(const char *name);
    // Watches the engine's first root object, which must be a window; false
    // when there is none.
    bool watchFirstFrame(const QObject *root);

private:
    QElapsedTimer m_clock;
};
