/*
 * Owns a descriptor number. A move hands the number over and leaves -1 behind, so only one object
 * ever closes it. The destructor and move assignment close silently; close() reports the failure.
 */
#include "FileDescriptor.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace orvik {

FileDescriptor::FileDescriptor(int fd) noexcept : m_fd(fd)
{
}

FileDescriptor::FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileDescriptor::close()
{
    const int fd = m_fd;
    // Cleared before the call, so the destructor never closes the number a second time, even when
    // close throws.
    m_fd = -1;
    // Retrying close after EINTR may close a descriptor another thread just opened.
    if (::close(fd) != 0 && errno != EINTR)
        throw std::system_error(errno, std::generic_category(), "close");
}

} // namespace orvik
