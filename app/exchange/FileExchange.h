#pragma once

#include "CertificateFile.h"
#include "FolderWrite.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QUrl;

namespace orvik {
class ImagePreferences;
}

namespace orvik::image_configuration {
class PickedFile;
}

namespace orvik::image_configuration {

// Reading and writing the single files that imports and exports exchange with
// the user. Every exchange class goes through these, so that no import reads a
// file it then has no room for, and no export destroys the file it replaces.

// A whole file read, or why it was not.
struct FileBytes
{
    enum class Status { Read, Unreadable, NotRegular, TooLarge };

    Status status = Status::Unreadable;
    std::vector<std::uint8_t> data;
    // The bytes found: the file system's size, or what was read when the file
    // grew past it; 0 when nothing was opened.
    std::uint64_t size = 0;

    explicit operator bool() const { return status == Status::Read; }
};

// Reads the file whole when it holds at most `maxSize` bytes. It is opened
// without blocking and must be a regular file (NotRegular otherwise, found
// before a byte is read); the size is checked before anything is read, so a
// huge file costs nothing; a file that cannot be opened or read through to its
// end is Unreadable, never an empty success.
FileBytes readFileBytes(const QString &path, std::uint64_t maxSize);
// The same for a file already opened, such as one inside a picked folder.
FileBytes readFileBytes(PickedFile &file, std::uint64_t maxSize);

class Notifier;
struct ExportPath;

// Writes the files of an export into the folder the user chose, under names
// the tool made up: all of them or none, never through a link (FolderWrite).
// A failure is reported as `failureFormat` ("... %1 (%2)") with `shownFolder`
// and the reason.
bool writeIntoFolder(Notifier &notifier, FolderWrite &files, const QString &shownFolder, const char *failureFormat);
// Writes an export's one file where a file dialog named it. A symbolic link
// the user picked there is followed once, to the file it leads to, as the
// image's Save as does; one at a name the tool completed with its suffix is
// not. A failure is reported as `failureFormat` with the path and the reason.
bool writePickedFile(Notifier &notifier, const ExportPath &target, std::vector<std::uint8_t> bytes,
                     const char *failureFormat, FolderWrite::Readers readers = FolderWrite::Readers::AsUsual);
// Why a write failed, as the reason (%2) of an export's failure text; `name`
// is the file it concerns.
QString writeFailureReason(FolderWrite::Status status, const QString &name);

// The checks before a file is read or written, for the image as for every
// exchange; each tells the user why it refuses, in `errorFormat` ("... %1 (%2)"
// with the path and the reason).
// Opens the file read-only without waiting (a FIFO would wait for a writer)
// and refuses one that is no regular file or cannot be read.
bool isFileReadable(Notifier &notifier, const QString &path, const char *errorFormat);
// Whether the file can be written (or created) and replaced, without
// touching an existing file: it may be all the user has if a save fails.
bool isFileWritable(Notifier &notifier, const QString &path, const char *errorFormat);
// The refusal of documents older than the tool supports, with its message.
bool isSupportedVersion(Notifier &notifier, const ImagePreferences &document);

// Why an import took nothing, as the reason (%2) of its failure text.
QString unreadableFileReason();
QString notRegularFileReason();
QString permissionReason();
QString sectionMarkerReason();
// Why a file could not be taken, for any status but Read.
QString fileReason(const FileBytes &file);

// The file a URL names, with its last path component as the name.
std::optional<CertificateFile> readLocalFile(const QUrl &url, std::uint64_t maxSize);

} // namespace orvik::image_configuration
