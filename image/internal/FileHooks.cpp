#include "FileHooks.h"

#include <atomic>
#include <mutex>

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

} // namespace orvik
