#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace imagetest {

std::vector<unsigned char> bytes(const std::string &text);
std::string text(const std::vector<unsigned char> &bytes);

// The folder of the image tests' scripts and data.
std::string testDir();

// The section of `key` as it lies in an image: start marker, data, end marker (if any).
std::string markedSection(int key, const std::string &data);

// Offset of the first occurrence of `marker` in the file, as `grep -obUaF` reports it.
std::optional<uint64_t> grepOffset(const std::string &file, const std::string &marker);

// A file system mounted for the test and unmounted with it; only root can make one. Each
// factory returns an empty pointer when the mount fails (not root, no mount permission in
// this container, no loop device).
class TestMount
{
public:
    static std::unique_ptr<TestMount> tmpfs(const std::string &folder, const std::string &options);
    // A small ext2 with 128-byte inodes, which keep whole seconds as time stamps, held in
    // the file `image` and mounted through a loop device.
    static std::unique_ptr<TestMount> ext2WithWholeSecondStamps(const std::string &folder, const std::string &image);
    ~TestMount();
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;

    // Makes the mount read-only; false when remounting fails.
    bool makeReadOnly();

private:
    static std::unique_ptr<TestMount> mount(const std::string &folder, const std::string &arguments);
    explicit TestMount(std::string folder);
    std::string m_folder;
};

// The unprivileged user that root's tests act as, and its group.
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

// Runs `body` in a child process as `user` (with `group` and no other groups) where that is
// not the test's own user, and returns what it returns; -1 when the child could not become
// that user or ended otherwise. The child ends without running the test's destructors.
int resultInChildAs(uid_t user, gid_t group, const std::function<int()> &body);

} // namespace imagetest
