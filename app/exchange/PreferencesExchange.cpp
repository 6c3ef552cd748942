#include "PreferencesExchange.h"

#include "FileExchange.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Model.h"
#include "Notifications.h"
#include "Notifier.h"
#include "PoolReads.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <memory>

namespace orvik::image_configuration {

namespace {

const QString preferencesSuffix = QStringLiteral(".xml");
// No element of a configuration carries more than a handful of attributes.
// The XML reader compares each attribute of an element with every earlier
// one, so a file with thousands on one element would hold the window for
// minutes; such a file is no configuration and is refused before parsing.
constexpr std::size_t maxAttributesPerElement = 64;

const char *const importFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to import configuration from %1 (%2)");
const char *const exportFailureFormat = QT_TRANSLATE_NOOP("Notifications", "Failed to export configuration to %1 (%2)");

QString tooLargeReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "the configuration is too large for the image"));
}

std::uint64_t preferencesRoom(const ImageSession &session)
{
    return session.image() ? session.image()->sectionSize(PREFERENCES) : 0;
}

// The position just past the next `token` at or after `from`; the end when
// there is none.
std::size_t findFrom(const std::vector<std::uint8_t> &bytes, std::size_t from, const char *token)
{
    const std::size_t length = std::strlen(token);
    const auto found = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())),
                                   bytes.end(), token, token + length);
    return found == bytes.end() ? bytes.size() : static_cast<std::size_t>(found - bytes.begin()) + length;
}

// The most attributes any start tag holds, counted in one pass over the bytes
// (the equals signs outside quoted values), stepping over comments, CDATA,
// processing instructions and the document type declaration.
std::size_t mostAttributesInAnElement(const std::vector<std::uint8_t> &bytes)
{
    std::size_t most = 0;
    std::size_t at = 0;
    while ((at = findFrom(bytes, at, "<")) < bytes.size()) {
        const auto startsWith = [&](const char *token) {
            const std::size_t length = std::strlen(token);
            return bytes.size() - at >= length
                   && std::equal(token, token + length, bytes.begin() + static_cast<std::ptrdiff_t>(at));
        };
        if (startsWith("!--")) {
            at = findFrom(bytes, at, "-->");
            continue;
        }
        if (startsWith("![CDATA[")) {
            at = findFrom(bytes, at, "]]>");
            continue;
        }
        if (startsWith("?")) {
            at = findFrom(bytes, at, "?>");
            continue;
        }
        std::size_t attributes = 0;
        std::uint8_t quote = 0;
        int brackets = 0;
        for (; at < bytes.size(); ++at) {
            const std::uint8_t byte = bytes[at];
            if (quote) {
                if (byte == quote)
                    quote = 0;
            } else if (byte == '"' || byte == '\'') {
                quote = byte;
            } else if (byte == '=') {
                ++attributes;
            } else if (byte == '[') {
                ++brackets;
            } else if (byte == ']') {
                --brackets;
            } else if (byte == '>' && brackets <= 0) {
                break;
            }
        }
        most = std::max(most, attributes);
    }
    return most;
}

} // namespace

PreferencesExchange::PreferencesExchange(Notifier &notifier, PoolReads &reads, AdoptDocument adoptDocument)
    : m_notifier(notifier), m_reads(reads), m_adoptDocument(std::move(adoptDocument))
{
}

void PreferencesExchange::importPreferences(const ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (!isFileReadable(m_notifier, path, importFailureFormat))
        return;
    const Expected expected{preferencesRoom(session), session.xmlVersion(), session.productVersion()};
    m_reads.run(
        [this, path, expected]() -> PoolReads::Outcome {
            auto checked = std::make_shared<Checked>(check(path, expected));
            // Only taken up on the window's thread, while this object is there.
            return [this, path, checked] { finishImport(path, std::move(*checked)); };
        },
        [this, path] {
            emit m_notifier.errorMessageRequested(
                notification(importFailureFormat)
                    .arg(path, notification(QT_TRANSLATE_NOOP("Notifications", "another image was opened meanwhile"))));
        });
}

// Reads only the file, into a fresh document. The checks come in their order,
// each with its own message.
PreferencesExchange::Checked PreferencesExchange::check(const QString &path, const Expected &expected)
{
    Checked checked;
    const auto refuse = [&](Checked::Tell tell, const QString &message) {
        checked.tell = tell;
        checked.message = message;
        return std::move(checked);
    };
    // A document larger than the section could never be saved into the image.
    const FileBytes file = readFileBytes(path, expected.room);
    if (!file) {
        const QString reason = file.status == FileBytes::Status::TooLarge ? tooLargeReason() : fileReason(file);
        return refuse(Checked::Tell::Error, notification(importFailureFormat).arg(path, reason));
    }
    const QString noConfiguration =
        notification(QT_TRANSLATE_NOOP("Notifications", "The file %1 contains no Kelmora Skorvane configuration!"))
            .arg(path);
    if (mostAttributesInAnElement(file.data) > maxAttributesPerElement)
        return refuse(Checked::Tell::Error, noConfiguration);
    const ImagePreferences candidate(file.data, false, false);
    if (candidate.isMalformed())
        return refuse(Checked::Tell::Error, noConfiguration);
    if (candidate.isIntegrityCompromised())
        return refuse(
            Checked::Tell::Error,
            notification(QT_TRANSLATE_NOOP("Notifications", "Failed importing configuration: integrity compromised!")));
    if (candidate.header != expected.xmlVersion || candidate.productVersion != expected.productVersion)
        return refuse(Checked::Tell::Warning,
                      notification(QT_TRANSLATE_NOOP(
                          "Notifications",
                          "Importing preferences from a different version of Kelmora Skorvane is not allowed!")));
    Notifier unsupported;
    QObject::connect(&unsupported, &Notifier::errorMessageRequested,
                     [&](const QString &message) { checked.message = message; });
    if (!isSupportedVersion(unsupported, candidate))
        return refuse(Checked::Tell::Error, checked.message);
    auto document = std::make_unique<ImagePreferences>(file.data, true, true);
    // What the next save would write must fit the image and leave its sections
    // where they are.
    const std::vector<std::uint8_t> written = document->toXml(Model::toolVersionText());
    if (written.size() > expected.room || containsSectionMarker(written)) {
        const QString reason = containsSectionMarker(written) ? sectionMarkerReason() : tooLargeReason();
        return refuse(Checked::Tell::Error, notification(importFailureFormat).arg(path, reason));
    }
    checked.document = std::move(document);
    return checked;
}

void PreferencesExchange::finishImport(const QString &path, Checked checked)
{
    switch (checked.tell) {
    case Checked::Tell::Error:
        emit m_notifier.errorMessageRequested(checked.message);
        return;
    case Checked::Tell::Warning:
        emit m_notifier.warningMessageRequested(checked.message);
        return;
    case Checked::Tell::Adopt:
        break;
    }
    m_adoptDocument(std::move(checked.document));
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Configuration has been successfully imported from %1"))
            .arg(path));
}

void PreferencesExchange::exportPreferences(ImageSession &session, const QUrl &url)
{
    const ExportPath target = exportPath(url, preferencesSuffix);
    if (writePickedFile(m_notifier, target, session.document().toXml(Model::toolVersionText()), exportFailureFormat))
        emit m_notifier.successMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Configuration has been successfully exported to %1"))
                .arg(target.path));
}

} // namespace orvik::image_configuration
