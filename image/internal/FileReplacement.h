#pragma once

#include "FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace orvik {

// The target of a replacement no longer names the file it named when the replacement began.
class TargetReplaced : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The file at the target may be written, yet this user may not replace it: in a folder with
// the sticky bit only the file's owner, the folder's owner and a process that may act for any
// owner rename a file.
class TargetNotReplaceable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Replaces one file by a new one, never truncating the old: the new file is written beside
// it, flushed, given the old one's owner, group, mode and extended attributes, and renamed
// over it; where the file system can, in one step with checking that the path still names
// the old file. The new file has no name until it is complete where the file system allows;
// elsewhere it is named ".kelmora-XXXXXXXX.tmp" and created for its owner only. Such files
// left behind by a save that was killed are removed by the next replacement in their
// folder: those a save of this user could have left, that nobody holds a lock on; where the
// file system refuses locks, those unwritten for a day. Until commit() has renamed it, the
// new file is removed again on destruction.
class FileReplacement
{
public:
    // `file` names the file to replace or to create; a symbolic link there is not followed
    // (the caller resolves one it means to write through). The clean-up of leftovers spares
    // the file replaced and `spared` (the file a save copies from), whatever their names.
    // Throws TargetNotReplaceable, before anything is written, and std::system_error.
    explicit FileReplacement(const std::filesystem::path &file, const struct stat *spared = nullptr);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // The new file, open for reading and writing.
    int fd() const { return m_file.get(); }
    // What the path named when the replacement began.
    const std::optional<struct stat> &replaced() const { return m_replaced; }

    // Flushes the new file, gives it the attributes of the replaced file (those read from
    // `attributesFrom`, else from the file at the path) or, for a new file, the mode the
    // umask leaves, and renames it over the path. Throws TargetReplaced when the path now
    // names another file than at the start (or any file, where there was none), or when
    // that file was written since; and std::system_error. `beforeRename` runs last before
    // the rename, the new file flushed; it may throw to stop it. `unwritten` tells whether
    // the file replaced is still as it was: given its status, it is asked right after the
    // exchange took that file out of the path (which it then puts back when the answer is
    // no), or right before a plain rename; without it, an unchanged size and modification
    // time tell. Once the rename is done, nothing fails any more: a folder that cannot be
    // synced is logged. Returns the status of the file now at the path.
    struct stat commit(int attributesFrom = -1, const std::function<void()> &beforeRename = {},
                       const std::function<bool(const struct stat &)> &unwritten = {});

private:
    void create();
    void keepAttributes(int attributesFrom);
    std::optional<struct stat> checkTarget() const;
    bool stillAsItWas(const struct stat &file, const std::function<bool(const struct stat &)> &unwritten) const;
    bool renameChecked(const std::function<bool(const struct stat &)> &unwritten);
    void renameUnchecked();

    FileDescriptor m_folder;
    std::string m_name;
    std::optional<struct stat> m_replaced;
    FileDescriptor m_file;
    std::string m_temporaryName; // empty while the new file has no name
    bool m_committed = false;
};

} // namespace orvik
