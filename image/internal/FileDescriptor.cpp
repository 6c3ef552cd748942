#include "FileDescriptor.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace orvik {

FileDescriptor::FileDescriptor(int fd) noexcept
    : m_fd(fd)
{
}

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileDescriptor::close()
{
    const int fd = m_fd;
    m_fd = -1;
    // Retrying close after EINTR may close a descriptor another thread just opened.
    if (::close(fd) != 0 && errno != EINTR)
        throw std::system_error(errno, std::generic_category(), "close");
}

} // namespace orvik
