#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// A tmpfs mounted for the test and unmounted with it; only root can make one.
class TmpfsMount
{
public:
    // Empty when the mount fails (not root, no mount permission in this container).
    static std::unique_ptr<TmpfsMount> mount(const std::string &folder, const std::string &options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    // Makes the mount read-only; false when remounting fails.
    bool makeReadOnly();

private:
    explicit TmpfsMount(std::string folder);
    std::string m_folder;
};

} // namespace imagetest
