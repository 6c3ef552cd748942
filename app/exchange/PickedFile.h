#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace orvik::image_configuration {

// A file the user picked, opened so that nothing it turns out to be can stop
// the window: without blocking (a FIFO without a writer would wait for one for
// ever), closed on exec, and checked to be a regular file before a byte is
// read. Reads are bounded by the caller's limit.
class PickedFile
{
public:
    enum class Status {
        Open,
        Missing,    // nothing by that name
        Denied,     // the user may not read it
        NotRegular, // a FIFO, device, socket or folder
        Link,       // a symbolic link where none may be followed
        Unreadable, // any other failure to open or read
        TooLarge,   // larger than the caller's limit
    };

    // Opens `path`; a symbolic link is followed unless `followLinks` is false.
    explicit PickedFile(const QString &path, bool followLinks = true);
    // Opens `name` inside the folder open as `folder`, never through a link,
    // so that a name in a folder cannot lead out of it.
    PickedFile(int folder, const QString &name);
    ~PickedFile();
    PickedFile(const PickedFile &) = delete;
    PickedFile &operator=(const PickedFile &) = delete;

    Status status() const { return m_status; }
    bool isOpen() const { return m_status == Status::Open; }
    // The size the file system gives; 0 unless open.
    std::uint64_t size() const { return m_size; }

    // The whole file when it holds at most `maxSize` bytes: the size is
    // checked before reading, and the read stops one byte over the limit, so
    // a file growing meanwhile costs no more. Sets status() to TooLarge or
    // Unreadable on failure; `readSize` is then the larger of the file
    // system's size and the bytes actually read.
    std::vector<std::uint8_t> readAll(std::uint64_t maxSize);
    std::uint64_t readSize() const { return m_readSize; }

private:
    void check(int flags);

    int m_fd = -1;
    Status m_status = Status::Unreadable;
    std::uint64_t m_size = 0;
    std::uint64_t m_readSize = 0;
};

// A folder the user picked, open for the names inside it; the folder itself
// may be reached through a link, as the user chose it.
class PickedFolder
{
public:
    explicit PickedFolder(const QString &path);
    ~PickedFolder();
    PickedFolder(const PickedFolder &) = delete;
    PickedFolder &operator=(const PickedFolder &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};

} // namespace orvik::image_configuration
