#include "BootParametersExchange.h"

#include "BootSectionRoom.h"
#include "BootingParameters.h"
#include "FileExchange.h"
#include "IImage.h"
#include "ImageSession.h"
#include "Notifications.h"
#include "Notifier.h"
#include "PickedFile.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QTextCodec>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <optional>

namespace orvik::image_configuration {

namespace {

const QString uefiFileName = QStringLiteral("uefi.txt");
const QString legacyFileName = QStringLiteral("legacy_boot.txt");

// A boot configuration is text: no zero byte or other control character but
// tabs and line ends, valid UTF-8, with at least one line that starts a menu
// entry with `keyword` ("label" for ISOLINUX, "menuentry" for GRUB). Anything
// else (a key, a password file, a picture) would be written into the image's
// boot sections and copied to every machine booted from it.
bool holdsBootMenu(const std::vector<std::uint8_t> &bytes, const QString &keyword)
{
    const bool plain = std::none_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) {
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f;
    });
    if (!plain)
        return false;
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(reinterpret_cast<const char *>(bytes.data()),
                                                                      static_cast<int>(bytes.size()), &state);
    if (state.invalidChars > 0)
        return false;
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(), [&keyword](const QStringRef &line) {
        const QStringRef word = line.trimmed();
        return word.startsWith(keyword, Qt::CaseInsensitive)
               && (word.size() == keyword.size() || word.at(keyword.size()).isSpace());
    });
}

// One file of the picked folder: a regular file by that name in the folder
// itself, never reached through a link (which could lead anywhere), never a
// FIFO or device that could stop the window.
std::optional<std::vector<std::uint8_t>> readBootFile(const PickedFolder &folder, const QString &name,
                                                      std::uint64_t room, const QString &keyword)
{
    PickedFile file(folder.descriptor(), name);
    FileBytes read = readFileBytes(file, room);
    if (!read || !holdsBootMenu(read.data, keyword))
        return std::nullopt;
    return std::move(read.data);
}

} // namespace

BootParametersExchange::BootParametersExchange(Notifier &notifier, std::function<void()> parametersReplaced)
    : m_notifier(notifier), m_parametersReplaced(std::move(parametersReplaced))
{
}

void BootParametersExchange::importBootingParams(ImageSession &session, const QUrl &url)
{
    const QString folder = url.toLocalFile();
    const BootSectionRoom room = bootSectionRoom(session.image());
    const PickedFolder picked(folder);
    const auto uefi = readBootFile(picked, uefiFileName, room.uefi, QStringLiteral("menuentry"));
    const auto legacy =
        uefi ? readBootFile(picked, legacyFileName, room.legacy, QStringLiteral("label")) : std::nullopt;
    std::unique_ptr<BootingParameters> parameters;
    if (uefi && legacy) {
        parameters = std::make_unique<BootingParameters>(*legacy, *uefi);
        // Only a menu the tool understood whole can be shown and written back.
        if (!parameters->readWhole() || parameters->modes().empty() || !fitsBootSections(*parameters, room))
            parameters.reset();
    }
    if (!parameters) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Failed to import boot parameters from %1")).arg(folder));
        return;
    }
    session.replaceBootingParameters(std::move(parameters));
    m_parametersReplaced();
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Boot parameters have been successfully imported from %1"))
            .arg(folder));
}

// A configuration the tool could not read whole would lose options in a
// rebuild: the image's own texts go out unchanged instead.
void BootParametersExchange::exportBootingParams(const ImageSession &session, const QUrl &url)
{
    const QString folder = url.toLocalFile();
    const BootingParameters &parameters = session.bootingParameters();
    const bool rebuilt = session.bootConfigurationReadWhole() || !session.image();
    const std::vector<std::uint8_t> legacy =
        rebuilt ? parameters.serializeLegacyBoot() : untilFirstZero(session.image()->sectionData(BOOTING_PARAMETERS));
    const std::vector<std::uint8_t> uefi =
        rebuilt ? parameters.serializeUefi() : untilFirstZero(session.image()->sectionData(UEFI));
    FolderWrite files(folder, FolderWrite::Names::MadeUp);
    files.add(legacyFileName, legacy);
    files.add(uefiFileName, uefi);
    if (writeIntoFolder(m_notifier, files, folder,
                        QT_TRANSLATE_NOOP("Notifications", "Failed to export boot parameters to %1 (%2)")))
        emit m_notifier.successMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Boot parameters have been successfully exported to %1"))
                .arg(folder));
}

} // namespace orvik::image_configuration
