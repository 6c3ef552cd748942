/*
 * Imports and exports an image session's two boot configuration texts, UEFI and legacy, as two
 * files in a local folder. Import reads each file only up to the room the image's boot sections
 * offer. It requires both files to hold text, builds fresh BootingParameters from them and checks
 * that they fit before replacing the session's parameters. Export writes either the session's
 * parameters, serialized again, or the image's own section bytes up to their first zero. Every
 * outcome is reported through the Notifier's success or error signal.
 */
#include "BootParametersExchange.h"

#include "BootSectionRoom.h"
#include "BootingParameters.h"
#include "FileExchange.h"
#include "IImage.h"
#include "ImageSession.h"
#include "Notifications.h"
#include "Notifier.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QUrl>

#include <algorithm>
#include <cctype>

namespace orvik::image_configuration {

namespace {

// Both names begin with a slash because they are appended directly to the folder path.
const QString uefiFileName = QStringLiteral("/uefi.txt");
const QString legacyFileName = QStringLiteral("/legacy_boot.txt");

// A configuration reads up to its first zero byte; one without any text would
// leave the image unbootable.
bool holdsConfiguration(const FileBytes &file)
{
    // The search stops at the first zero byte, or at the end of the data if there is none.
    const auto end = std::find(file.data.begin(), file.data.end(), 0);
    // Example: the bytes " \n", then 0, then "abc" give false, because only the whitespace before
    // the zero is examined.
    return file && std::any_of(file.data.begin(), end, [](std::uint8_t byte) { return !std::isspace(byte); });
}

} // namespace

// The notifier is held by reference, so it must outlive this object. The callback runs only after
// a successful import.
BootParametersExchange::BootParametersExchange(Notifier &notifier, std::function<void()> parametersReplaced)
    : m_notifier(notifier), m_parametersReplaced(std::move(parametersReplaced))
{
}

void BootParametersExchange::importBootingParams(ImageSession &session, const QUrl &url)
{
    const QString folder = url.toLocalFile();
    const BootSectionRoom room = bootSectionRoom(session.image());
    // Each read is capped by that section's room, so an oversized file yields no configuration
    // text.
    const FileBytes uefi = readFileBytes(folder + uefiFileName, room.uefi);
    const FileBytes legacy = readFileBytes(folder + legacyFileName, room.legacy);
    std::unique_ptr<BootingParameters> parameters;
    // Both files must pass, so one missing or blank file fails the whole import and leaves the
    // session untouched.
    if (holdsConfiguration(uefi) && holdsConfiguration(legacy)) {
        // The legacy text comes first and the UEFI text second, the same order the image loader
        // uses.
        parameters = std::make_unique<BootingParameters>(legacy.data, uefi.data);
        // Files that fit their room can still produce parameters that do not fit the boot
        // sections.
        if (!fitsBootSections(*parameters, room))
            parameters.reset();
    }
    // A single message covers every failure: an unreadable or blank file, or a configuration too
    // large for its section.
    if (!parameters) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Failed to import boot parameters from %1")).arg(folder));
        return;
    }
    session.replaceBootingParameters(std::move(parameters));
    // The callback runs after the replacement, so it sees the new parameters.
    m_parametersReplaced();
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Boot parameters have been successfully imported from %1")).arg(folder));
}

// A configuration the tool could not read whole would lose options in a
// rebuild: the image's own texts go out unchanged instead.
void BootParametersExchange::exportBootingParams(const ImageSession &session, const QUrl &url)
{
    const QString folder = url.toLocalFile();
    const BootingParameters &parameters = session.bootingParameters();
    // Without an image the raw branch is impossible, so serialization is the only source.
    const bool rebuilt = session.bootConfigurationReadWhole() || !session.image();
    const std::vector<std::uint8_t> legacy = rebuilt ? parameters.serializeLegacyBoot()
                                                     : untilFirstZero(session.image()->sectionData(BOOTING_PARAMETERS));
    const std::vector<std::uint8_t> uefi =
        rebuilt ? parameters.serializeUefi() : untilFirstZero(session.image()->sectionData(UEFI));
    // Because of the short-circuit, the UEFI file is not written when the legacy write fails.
    const bool written = writeFileBytes(folder + legacyFileName, legacy) && writeFileBytes(folder + uefiFileName, uefi);
    reportExport(m_notifier, written,
                 notification(QT_TRANSLATE_NOOP("Notifications", "Boot parameters have been successfully exported to %1")).arg(folder),
                 notification(QT_TRANSLATE_NOOP("Notifications", "Failed to export boot parameters to %1")).arg(folder));
}

} // namespace orvik::image_configuration
