#include "FileIo.h"
#include "FileDescriptor.h"
#include "FileReplacement.h"
#include "ParallelFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace orvik {

std::vector<unsigned char> readWholeFile(const std::filesystem::path &path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.isOpen())
        throw std::system_error(errno, std::generic_category(), "open");
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), "fstat");

    std::vector<unsigned char> bytes(uint64_t(status.st_size));
    readExactly(fd.get(), bytes.data(), 0, bytes.size());
    return bytes;
}

void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size)
{
    const std::filesystem::path file =
        std::filesystem::is_symlink(target) ? std::filesystem::weakly_canonical(target) : target;
    FileReplacement replacement(file);
    writeExactly(replacement.fd(), data, size, 0);
    try {
        replacement.commit();
    } catch (const TargetReplaced &) {
        throw std::system_error(std::make_error_code(std::errc::file_exists), "the target changed while written");
    }
}

} // namespace orvik
