/*
 * Imports and exports the image's preferences document as an XML file, reporting every outcome
 * through the notifier. An import passes through stages, each of which can stop it with its own
 * message. First the tasks' readability check runs, then a read capped in size, then a throwaway
 * parse in isAcceptable for form, integrity and version. Last comes a second parse whose
 * re-serialized text must fit the image's preferences section and contain no section marker. Only
 * then does the adopt callback take the new document. An export serializes the session's current
 * document to the URL's local path with the ".xml" suffix.
 */
#include "PreferencesExchange.h"

#include "FileExchange.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "ImageSession.h"
#include "ImageTasks.h"
#include "LocalFile.h"
#include "Model.h"
#include "Notifications.h"
#include "Notifier.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QUrl>

namespace orvik::image_configuration {

namespace {

const QString preferencesSuffix = QStringLiteral(".xml");
// Far above any document an image has room for; it only keeps a wrong file
// from being read whole.
constexpr std::uint64_t largestPreferencesFile = 16 * 1024 * 1024;

const char *const importFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to import configuration from %1 (%2)");
const char *const exportFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to export configuration to %1 (%2)");

QString tooLargeReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "the configuration is too large for the image"));
}

// With no image loaded the room is 0, so any document whose serialized text has even one byte is
// refused as too large.
std::uint64_t preferencesRoom(const ImageSession &session)
{
    return session.image() ? session.image()->sectionSize(PREFERENCES) : 0;
}

} // namespace

PreferencesExchange::PreferencesExchange(Notifier &notifier, ImageTasks &tasks, AdoptDocument adoptDocument)
    : m_notifier(notifier), m_tasks(tasks), m_adoptDocument(std::move(adoptDocument))
{
}

void PreferencesExchange::importPreferences(const ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (!m_tasks.isFileReadable(path, importFailureFormat))
        return;
    const FileBytes file = readFileBytes(path, largestPreferencesFile);
    if (!file) {
        // The size cap above makes a bigger file come back with TooLarge status, reported as not
        // fitting the image; every other read failure is reported as an unreadable file.
        const QString reason = file.status == FileBytes::Status::TooLarge ? tooLargeReason() : unreadableFileReason();
        emit m_notifier.errorMessageRequested(notification(importFailureFormat).arg(path, reason));
        return;
    }
    if (!isAcceptable(session, path, file.data))
        return;
    // Parsed again, now with both flags set, unlike the candidate in isAcceptable; this is the
    // object that may be handed over.
    auto document = std::make_unique<ImagePreferences>(file.data, true, true);
    // What the next save would write must fit the image and leave its sections
    // where they are.
    const std::vector<std::uint8_t> written = document->toXml(Model::toolVersionText());
    // The re-serialized text is checked rather than the file's bytes, since the next save writes
    // that text. Example: a file that re-serializes to 12,000 bytes is refused against an
    // 11,000-byte section, whatever the file's own size.
    if (written.size() > preferencesRoom(session) || containsSectionMarker(written)) {
        // When both checks fail, the section-marker reason is the one shown.
        const QString reason = containsSectionMarker(written) ? sectionMarkerReason() : tooLargeReason();
        emit m_notifier.errorMessageRequested(notification(importFailureFormat).arg(path, reason));
        return;
    }
    // Ownership of the document passes to the callback only here, so every earlier return leaves
    // the session's document as it was.
    m_adoptDocument(std::move(document));
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Configuration has been successfully imported from %1")).arg(path));
}

// The checks a document must pass before it is parsed for good, each with its
// own message.
bool PreferencesExchange::isAcceptable(const ImageSession &session, const QString &path,
                                       const std::vector<std::uint8_t> &bytes)
{
    const ImagePreferences candidate(bytes, false, false);
    if (candidate.isMalformed()) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "The file %1 contains no Kelmora Skorvane configuration!"))
                .arg(path));
        return false;
    }
    if (candidate.isIntegrityCompromised()) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Failed importing configuration: integrity compromised!")));
        return false;
    }
    // Both the header and the product version must equal the session's; a mismatch is shown as a
    // warning rather than an error.
    if (candidate.header != session.xmlVersion() || candidate.productVersion != session.productVersion()) {
        emit m_notifier.warningMessageRequested(notification(QT_TRANSLATE_NOOP(
            "Notifications", "Importing preferences from a different version of Kelmora Skorvane is not allowed!")));
        return false;
    }
    // The last word goes to the tasks' own supported-version check on the same candidate.
    return m_tasks.isSupportedVersion(candidate);
}

void PreferencesExchange::exportPreferences(ImageSession &session, const QUrl &url)
{
    const QString path = localFileWithSuffix(url, preferencesSuffix);
    // Nothing is written when this check fails; it is given the export failure format for its
    // message.
    if (!m_tasks.isFileWritable(path, exportFailureFormat))
        return;
    // Serialized with the same tool version text as the import's fit check; reportExport picks the
    // success or failure message from the write's result.
    reportExport(m_notifier, writeFileBytes(path, session.document().toXml(Model::toolVersionText())),
                 notification(QT_TRANSLATE_NOOP("Notifications", "Configuration has been successfully exported to %1")).arg(path),
                 notification(QT_TRANSLATE_NOOP("Notifications", "Failed to export configuration to %1")).arg(path));
}

} // namespace orvik::image_configuration
