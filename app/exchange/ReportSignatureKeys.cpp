#include "ReportSignatureKeys.h"

#include "CustomSignatureModel.h"
#include "FileExchange.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "Notifier.h"
#include "StoredNames.h"

#include <PrivateKey.h>
#include <RsaKeyPair.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <optional>
#include <string>

namespace orvik::image_configuration {

namespace {

constexpr unsigned generatedKeyBits = 2048;
constexpr int labelCharactersInFileName = 38;
// A PEM private key of the largest accepted size takes about 3.3 KB; the limit
// leaves room for larger keys to be read and refused by their size.
constexpr std::uint64_t maxKeyFileSize = 64 * 1024;

std::vector<std::uint8_t> bytesOf(const KelmoraCrypto::Data &data)
{
    return std::vector<std::uint8_t>(data.bytes(), data.bytes() + data.size());
}

// Loads the PEM text as the product would: an RSA private key without pass
// phrase (an encrypted one is refused at once, never asked for). Its size in
// bytes, or nothing when the text holds no such key.
std::optional<int> rsaKeySize(const std::vector<std::uint8_t> &pem)
{
    try {
        const KelmoraCrypto::PrivateKey key("reportSignatureKey", std::string(pem.begin(), pem.end()));
        const KelmoraCrypto::EvpPkeyPointer loaded = key.getKey();
        if (loaded && EVP_PKEY_is_a(loaded.get(), "RSA"))
            return key.getKeySize();
        qDebug() << "The key is no RSA key";
    } catch (const std::exception &error) {
        qDebug() << "Caught an exception:" << error.what();
    }
    return std::nullopt;
}

} // namespace

ReportSignatureKeys::ReportSignatureKeys(Notifier &notifier, preferences::CustomSignatureModel &signature,
                                         std::function<void()> keyChanged, KeyGenerator generate)
    : m_notifier(notifier), m_signature(signature), m_keyChanged(std::move(keyChanged)), m_generate(std::move(generate))
{
}

ReportSignatureKeys::KeyPair ReportSignatureKeys::generateRsaKeyPair()
{
    try {
        const KelmoraCrypto::RsaKeyPair pair = KelmoraCrypto::RsaKeyPair::generate(generatedKeyBits);
        return {bytesOf(pair.privatePem), bytesOf(pair.publicPem)};
    } catch (const std::exception &error) {
        qDebug() << "Caught an exception:" << error.what();
        return {};
    }
}

// A failed generation or export changes nothing: a signature switched on
// without a key would make every later export and save carry nothing.
void ReportSignatureKeys::generateReportSignatureKey(ImageSession &session, const QString &label, const QUrl &folder)
{
    const QString folderPath = folder.toLocalFile();
    if (folderPath.isEmpty()) {
        emit m_notifier.warningMessageRequested(notification(QT_TRANSLATE_NOOP(
            "Notifications",
            "No new report signature key: no folder was chosen for the key pair. The image's key is unchanged.")));
        return;
    }
    KeyPair pair = m_generate();
    if (pair.privatePem.empty() || pair.publicPem.empty()) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Report signature key generation failed")));
        return;
    }
    const QString storedLabel = preferences::CustomSignatureModel::storedLabel(label);
    FolderWrite files(folderPath, FolderWrite::Names::MadeUp);
    addKeyPair(files, storedLabel, pair.privatePem, pair.publicPem);
    const FolderWrite::Status status = files.write();
    if (status != FolderWrite::Status::Written) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications",
                                           "No new report signature key: the key pair could not be written to %1 "
                                           "(%2). The image's key is unchanged."))
                .arg(QDir::toNativeSeparators(folderPath), writeFailureReason(status, files.failedName())));
        return;
    }
    session.setReportSigningKey(std::move(pair.privatePem), std::move(pair.publicPem));
    m_signature.setEnabled(true);
    m_signature.setLabel(storedLabel);
    m_keyChanged();
    reportPairExported(folderPath);
}

void ReportSignatureKeys::uploadReportSignatureKey(ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    FileBytes file = readFileBytes(path, maxKeyFileSize);
    const std::optional<int> size = file ? rsaKeySize(file.data) : std::nullopt;
    if (!size) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "The key file is invalid and cannot be uploaded!")));
        return;
    }
    if (*size < minimumKeySize || *size > maximumKeySize) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications",
                                           "Unsupported key size (%1 bits)! Allowed size is between %2 and %3 bits."))
                .arg(*size * 8)
                .arg(minimumKeySize * 8)
                .arg(maximumKeySize * 8));
        return;
    }
    session.setReportSigningKey(std::move(file.data), {});
    m_signature.setEnabled(true);
    m_signature.setLabel(QString());
    m_keyChanged();
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully loaded a signing key from %1")).arg(path));
}

QString ReportSignatureKeys::fileNamePart(const QString &label)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|&]"));
    // The name is shown to the user as a stored name is: nothing in it may
    // break its line or turn its letters around.
    QString part;
    for (const uint c : label.toUcs4()) {
        if (!isUnstorableCharacter(c))
            part.append(QString::fromUcs4(&c, 1));
    }
    part.remove(forbidden);
    // Removing one ".." may join dots into another.
    while (part.contains(QLatin1String("..")))
        part.remove(QLatin1String(".."));
    part.truncate(labelCharactersInFileName);
    if (!part.isEmpty() && QChar(part.back()).isHighSurrogate())
        part.chop(1);
    return part;
}

// The pair's names carry the label, the date and the time, so that pairs
// exported into one folder stay apart.
void ReportSignatureKeys::addKeyPair(FolderWrite &files, const QString &label,
                                     const std::vector<std::uint8_t> &privatePem,
                                     const std::vector<std::uint8_t> &publicPem)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString stem =
        QStringLiteral("%1.%2T%3.")
            .arg(fileNamePart(label), now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("HHmmss")));
    files.add(stem + QStringLiteral("private.pem"), privatePem, FolderWrite::Readers::OwnerOnly);
    files.add(stem + QStringLiteral("public.pem"), publicPem);
}

// The note names the folder: the pair holds a private key, and the user must
// know where it now lies.
void ReportSignatureKeys::reportPairExported(const QString &folderPath)
{
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully exported the report signature key pair to %1"))
            .arg(QDir::toNativeSeparators(folderPath)));
}

// Without a key there is nothing to export: empty files named like a key pair
// would pass for one.
void ReportSignatureKeys::exportReportSignatureKeys(const ImageSession &session, const QUrl &folder)
{
    const QString folderPath = folder.toLocalFile();
    if (session.privateKey().empty() || folderPath.isEmpty()) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Report signature export failed")));
        return;
    }
    FolderWrite files(folderPath, FolderWrite::Names::MadeUp);
    addKeyPair(files, m_signature.label(), session.privateKey(), session.publicKey());
    if (writeIntoFolder(
            m_notifier, files, QDir::toNativeSeparators(folderPath),
            QT_TRANSLATE_NOOP("Notifications", "Failed to export the report signature key pair to %1 (%2)")))
        reportPairExported(folderPath);
}

void ReportSignatureKeys::exportReportSignatureKey(const ImageSession &session, const QUrl &url)
{
    if (session.privateKey().empty()) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Report signature export failed")));
        return;
    }
    writePickedFile(m_notifier, exportPath(url), session.privateKey(),
                    QT_TRANSLATE_NOOP("Notifications", "Failed to export the report signature key to %1 (%2)"),
                    FolderWrite::Readers::OwnerOnly);
}

void ReportSignatureKeys::removeReportSignatureKey(ImageSession &session)
{
    session.clearReportSigningKey();
    m_signature.setEnabled(false);
    m_signature.clearLabel();
    m_keyChanged();
}

} // namespace orvik::image_configuration
