/*
 * Holds one process-wide save-point callback under a mutex and two process-wide atomic flags, both
 * true until set otherwise.
 */
#include "SaveHooks.h"

#include <atomic>
#include <mutex>

namespace orvik {

namespace {

std::mutex hookLock;
std::function<void(SavePoint)> saveHook;
std::atomic<bool> unnamedAllowed{true};
std::atomic<bool> checkedRenames{true};

} // namespace

void setSaveHook(std::function<void(SavePoint)> hook)
{
    const std::lock_guard<std::mutex> lock(hookLock);
    saveHook = std::move(hook);
}

void reachSavePoint(SavePoint point)
{
    std::function<void(SavePoint)> hook;
    {
        const std::lock_guard<std::mutex> lock(hookLock);
        // Copied under the lock and called outside it, so the hook may replace itself and a
        // concurrent setSaveHook cannot destroy it mid-call.
        hook = saveHook;
    }
    if (hook)
        hook(point);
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

} // namespace orvik
