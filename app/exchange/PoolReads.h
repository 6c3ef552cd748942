#pragma once

#include <QObject>

#include <functional>

namespace orvik::image_configuration {

// Imports whose file may take long to read and check run that part on the
// global pool, so that no file keeps the window waiting; what follows runs on
// the GUI thread once the work has ended. While any runs, `running` holds and
// the controller keeps the window disabled, as it does for an image task.
class PoolReads : public QObject
{
    Q_OBJECT

public:
    // What to do on the GUI thread once the work has ended.
    using Outcome = std::function<void()>;

    bool running() const { return m_running > 0; }

    // `work` runs on the pool and touches nothing of the controller; it gives
    // back its outcome. Where `forget` came in between, `stale` is done
    // instead.
    void run(std::function<Outcome()> work, Outcome stale);
    // Another image replaced the session: the work still running was started
    // for the previous one.
    void forget() { ++m_generation; }

signals:
    void runningChanged(bool running);

private:
    int m_running = 0;
    unsigned m_generation = 0;
};

} // namespace orvik::image_configuration
