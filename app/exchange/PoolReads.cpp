#include "PoolReads.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace orvik::image_configuration {

// A watcher is a child of this object: work that ends after the controller
// is gone finishes on the pool into a result no one takes.
void PoolReads::run(std::function<Outcome()> work, Outcome stale)
{
    auto *watcher = new QFutureWatcher<Outcome>(this);
    const unsigned generation = m_generation;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, stale = std::move(stale)] {
        const Outcome outcome = watcher->result();
        watcher->deleteLater();
        if (generation == m_generation)
            outcome();
        else
            stale();
        if (--m_running == 0)
            emit runningChanged(false);
    });
    if (m_running++ == 0)
        emit runningChanged(true);
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(work)));
}

} // namespace orvik::image_configuration
