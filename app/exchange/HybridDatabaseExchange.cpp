/*
 * Moves the hybrid database list between the session and a local text file, reporting each outcome
 * through the notifier. An import checks that the file is readable and reads at most 1 MiB. It
 * then trims the list and refuses it unless it fits the image's section minus its two framing line
 * feeds and, once framed, holds no section marker. Only then is the list stored in the session. An
 * export adds the text suffix to the picked path and writes the session's list there.
 */
#include "HybridDatabaseExchange.h"

#include "FileExchange.h"
#include "IImage.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "Notifier.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QUrl>

namespace orvik::image_configuration {

namespace {

const QString hybridDatabaseSuffix = QStringLiteral(".txt");
// Blank lines around the list are dropped, so a file may be larger than its
// list; this only keeps a wrong file from being read whole.
constexpr std::uint64_t largestHybridDatabaseFile = 1024 * 1024;
// The save frames the list with a line feed on each side.
constexpr std::uint64_t frameLength = 2;

const char *const importFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to import hybrid database from %1 (%2)");

// Gives 0 when no image is open, so only an empty list can then pass the size check.
std::uint64_t sectionSize(const ImageSession &session)
{
    return session.image() ? session.image()->sectionSize(HYBRID_DATABASE) : 0;
}

} // namespace

HybridDatabaseExchange::HybridDatabaseExchange(Notifier &notifier) : m_notifier(notifier)
{
}

void HybridDatabaseExchange::importHybridDb(ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (!isFileReadable(m_notifier, path, importFailureFormat))
        return;
    const std::uint64_t section = sectionSize(session);
    // A 4096-byte section gives a limit of 4094; a section of 2 bytes or fewer gives 0 instead of
    // wrapping below zero.
    const std::uint64_t limit = section > frameLength ? section - frameLength : 0;
    const auto sizeFailure = [&](std::uint64_t size) {
        emit m_notifier.errorMessageRequested(
            notification(
                QT_TRANSLATE_NOOP("Notifications",
                                  "Invalid hybrid database file size (%1 bytes)! No more than %2 bytes are expected."))
                .arg(size)
                .arg(limit));
    };
    const FileBytes file = readFileBytes(path, largestHybridDatabaseFile);
    // Such a file is reported with the same message as an oversized list, using the size the read
    // found.
    if (file.status == FileBytes::Status::TooLarge) {
        sizeFailure(file.size);
        return;
    }
    if (!file) {
        emit m_notifier.errorMessageRequested(notification(importFailureFormat).arg(path, fileReason(file)));
        return;
    }
    std::vector<std::uint8_t> list = trimmedHybridDatabase(file.data);
    // The limit is checked against the trimmed list, so blank lines around it do not count.
    if (list.size() > limit) {
        sizeFailure(list.size());
        return;
    }
    // The marker check runs on the list as the save would frame it inside the section.
    if (containsSectionMarker(framedHybridDatabase(list, section))) {
        emit m_notifier.errorMessageRequested(notification(importFailureFormat).arg(path, sectionMarkerReason()));
        return;
    }
    // The list reaches the session only after every check has passed.
    session.setHybridDatabase(std::move(list));
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully loaded a hybrid database from %1")).arg(path));
}

void HybridDatabaseExchange::exportHybridDb(const ImageSession &session, const QUrl &url)
{
    const ExportPath target = exportPath(url, hybridDatabaseSuffix);
    if (writePickedFile(m_notifier, target, session.hybridDatabase(),
                        QT_TRANSLATE_NOOP("Notifications", "Failed to export a hybrid database to %1 (%2)")))
        emit m_notifier.successMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Successfully exported a hybrid database to %1"))
                .arg(target.path));
}

} // namespace orvik::image_configuration
