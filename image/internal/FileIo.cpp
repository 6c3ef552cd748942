/*
 * Opens files for reading with their status, reads them whole, and replaces them through
 * FileReplacement. Its two refusals become std::system_error, so callers catch one kind of error.
 */
#include "FileIo.h"
#include "FileReplacement.h"
#include "ParallelFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace orvik {

OpenedFile openForReading(const std::filesystem::path &path, int flags)
{
    OpenedFile file{FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags)), {}};
    if (!file.fd.isOpen())
        throw std::system_error(errno, std::generic_category(), "open");
    if (::fstat(file.fd.get(), &file.status) != 0)
        throw std::system_error(errno, std::generic_category(), "fstat");
    return file;
}

std::vector<unsigned char> readWholeFile(const std::filesystem::path &path)
{
    const OpenedFile file = openForReading(path);
    // Sized from the status taken at open, and readExactly is asked for exactly that many bytes
    // from offset zero.
    std::vector<unsigned char> bytes(uint64_t(file.status.st_size));
    readExactly(file.fd.get(), bytes.data(), 0, bytes.size());
    return bytes;
}

void replaceFile(const std::filesystem::path &target, const unsigned char *data, uint64_t size)
{
    // A link is resolved to the file it names, so the rename replaces that file and the link
    // itself stays.
    const std::filesystem::path file =
        std::filesystem::is_symlink(target) ? std::filesystem::weakly_canonical(target) : target;
    try {
        FileReplacement replacement(file);
        writeExactly(replacement.fd(), data, size, 0);
        // Without commit, leaving the block destroys the replacement, which removes its temporary
        // file and leaves the target untouched.
        replacement.commit();
    } catch (const TargetNotReplaceable &) {
        throw std::system_error(std::make_error_code(std::errc::operation_not_permitted), "the target's folder");
    } catch (const TargetReplaced &) {
        throw std::system_error(std::make_error_code(std::errc::file_exists), "the target changed while written");
    }
}

} // namespace orvik
