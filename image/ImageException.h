#pragma once

#include <exception>
#include <string>

namespace orvik {

// Raised by every image operation; the text ends in "\r\n".
class ImageException : public std::exception
{
public:
    // What a user can do about a failure differs by cause, so the window names it; the
    // text itself is for the log.
    enum class Cause {
        Other,
        NoSpace,        // the disk holding the target is full (or the quota reached)
        FileTooLarge,   // the target's file system or the process limit refuses the size
        DataHoldMarker, // section data hold one of the image's section markers
        DataTooLarge,   // section data do not fit their section
        ChangedOnDisk,  // the image file is no longer the one that was loaded
        FileGone,       // no file is left at the image file's path
        NotReplaceable, // the target's folder lets only the file's owner replace it (sticky bit)
        LinkToNoFile,   // the target chosen is a symbolic link that leads to no file
    };

    explicit ImageException(std::string message, Cause cause = Cause::Other);

    const char *what() const noexcept override;
    Cause cause() const noexcept { return m_cause; }

private:
    std::string m_message;
    Cause m_cause;
};

} // namespace orvik
