#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace orvik::image_configuration {

// The files one export writes into one folder, put in place all together or
// not at all. The folder may be shared with other users (a sticky folder in
// the system's temporary directory), so nothing at a file's name is trusted:
// every file is written under a temporary name of its own, created without
// following a link, and then moved to its name in one step that checks what
// the name holds. A symbolic link is never followed and nothing but a
// regular file the user may replace is ever replaced; where the names are the
// tool's own, a file of another user is left alone too.
class FolderWrite
{
public:
    enum class Status {
        Written,
        NoFolder,       // the folder is missing or no folder
        Link,           // a symbolic link has the file's name
        NotRegular,     // a folder, FIFO, device or socket has the file's name
        OtherUsersFile, // another user's file has a name the tool made up
        Denied,         // the user may not write the file or the folder
        NoSpace,        // the volume or the user's quota is full
        Replaced,       // what the name held changed during the export
        Failed,         // any other failure of the file system
    };
    // Whose the names are: the tool's (a fixed name, or one it built), or
    // the user's, picked in a file dialog and confirmed there.
    enum class Names { MadeUp, Picked };
    // A private key is for its owner only, from its first byte on.
    enum class Readers { AsUsual, OwnerOnly };

    FolderWrite(const QString &folder, Names names);
    ~FolderWrite();
    FolderWrite(const FolderWrite &) = delete;
    FolderWrite &operator=(const FolderWrite &) = delete;

    // `name` is one name inside the folder, never a path.
    void add(const QString &name, std::vector<std::uint8_t> bytes, Readers readers = Readers::AsUsual);
    // Checks every name before anything is written, writes and syncs every
    // file, then puts them in place; a failure on the way takes back the
    // files already put in place, and leaves no temporary file. Once only.
    Status write();
    // The name the status concerns; empty for the folder itself.
    const QString &failedName() const { return m_failedName; }

    // Runs once every file is written, right before they are put in place:
    // the moment another program's change is hardest to see.
    void setBeforePlacing(std::function<void()> hook) { m_beforePlacing = std::move(hook); }

private:
    enum class Placed { No, Created, Exchanged, Renamed };
    struct File
    {
        QString name;
        QByteArray localName;
        std::vector<std::uint8_t> bytes;
        Readers readers;
        // What the name held when checked, held open: a file kept open keeps
        // its inode number, which another file could take once it is gone.
        std::optional<struct stat> existing;
        int existingFd = -1;
        std::string temporary; // the temporary name while it holds a file of this write
        // The file written, open for the same reason.
        struct stat written
        {};
        int writtenFd = -1;
        Placed placed = Placed::No;
    };

    Status check(File &file) const;
    Status create(File &file);
    Status place(File &file);
    void takeBack(File &file);
    Status fail(const File &failed, Status status);

    int m_folder = -1;
    int m_folderError = 0;
    Names m_names;
    std::vector<File> m_files;
    QString m_failedName;
    std::function<void()> m_beforePlacing;
};

} // namespace orvik::image_configuration
