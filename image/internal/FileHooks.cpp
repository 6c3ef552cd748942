/*
 * Holds the process-wide switches tests use: two hooks, each guarded by its own mutex, and atomics
 * the save and load code read from any thread. Every switch starts as a capable file system
 * behaves: unnamed files, checked renames and locks allowed, and a grain of zero.
 */
#include "FileHooks.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <sys/file.h>

namespace orvik {

namespace {

// A hook is copied out before it runs, so that it may set another one.
template <typename Point>
class Hook
{
public:
    void set(std::function<void(Point)> hook)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_hook = std::move(hook);
    }

    void reach(Point point)
    {
        std::function<void(Point)> hook;
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            // Copied under the lock and called outside it, so a hook that sets this same hook does
            // not deadlock on the mutex.
            hook = m_hook;
        }
        if (hook)
            hook(point);
    }

private:
    std::mutex m_lock;
    std::function<void(Point)> m_hook;
};

Hook<SavePoint> saveHook;
Hook<LoadPoint> loadHook;
std::atomic<bool> unnamedAllowed{true};
std::atomic<bool> checkedRenames{true};
std::atomic<bool> locksAllowed{true};
// Held as a raw count so it fits a plain atomic integer; timeStampGrain turns it back into a
// duration.
std::atomic<std::chrono::nanoseconds::rep> grainNanoseconds{0};

} // namespace

void setSaveHook(std::function<void(SavePoint)> hook)
{
    saveHook.set(std::move(hook));
}

void reachSavePoint(SavePoint point)
{
    saveHook.reach(point);
}

void setLoadHook(std::function<void(LoadPoint)> hook)
{
    loadHook.set(std::move(hook));
}

void reachLoadPoint(LoadPoint point)
{
    loadHook.reach(point);
}

void setUnnamedTemporaryFilesAllowed(bool allowed)
{
    unnamedAllowed = allowed;
}

bool unnamedTemporaryFilesAllowed()
{
    return unnamedAllowed;
}

void setCheckedRenameAllowed(bool allowed)
{
    checkedRenames = allowed;
}

bool checkedRenameAllowed()
{
    return checkedRenames;
}

void setFileLocksAllowed(bool allowed)
{
    locksAllowed = allowed;
}

int lockFile(int fd, int operation)
{
    if (!locksAllowed) {
        // Fails as a file system without lock support would, so callers take that same road.
        errno = ENOLCK;
        return -1;
    }
    return ::flock(fd, operation);
}

void setTimeStampGrain(std::chrono::nanoseconds grain)
{
    grainNanoseconds = grain.count();
}

std::chrono::nanoseconds timeStampGrain()
{
    return std::chrono::nanoseconds(grainNanoseconds.load());
}

} // namespace orvik
