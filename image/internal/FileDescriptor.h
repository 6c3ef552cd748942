#pragma once

namespace orvik {

// Owns an open POSIX file descriptor and closes it once.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) noexcept;
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept;
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;

    int get() const noexcept { return m_fd; }
    bool isOpen() const noexcept { return m_fd >= 0; }

    // Closes now and reports the result: some file systems report write errors only here.
    // Throws std::system_error.
    void close();

private:
    int m_fd;
};

} // namespace orvik
