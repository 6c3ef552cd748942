#include "CertificateExchange.h"

#include "FileExchange.h"
#include "FlexContainer.h"
#include "IImage.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "Notifier.h"
#include "SectionContent.h"
#include "SectionKey.h"
#include "StoredNames.h"

#include <OpenSslPointers.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <QUrl>

#include <algorithm>
#include <climits>
#include <memory>

namespace orvik::image_configuration {

namespace {

using X509Pointer = std::unique_ptr<X509, KelmoraCrypto::OpenSslFree<X509_free>>;
using Pkcs12Pointer = std::unique_ptr<PKCS12, KelmoraCrypto::OpenSslFree<PKCS12_free>>;
using SafesPointer = std::unique_ptr<STACK_OF(PKCS7), void (*)(STACK_OF(PKCS7) *)>;

const char *const uploadFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to load network certificate from %1 (%2)");
const char *const exportFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to export network certificate to %1 (%2)");

const QString networkCertificateVersion = QStringLiteral("3.5.0");

QString unsupportedFormatReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "unsupported certificate format"));
}

QString noRoomReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "the image has no room for it"));
}

KelmoraCrypto::BioPointer memoryBio(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    return KelmoraCrypto::BioPointer(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

// Answers a pass-phrase request with a placeholder and remembers that one was
// made: an encrypted key is a key all the same, and nothing may wait for the
// user at a terminal.
int notePassPhraseRequest(char *buffer, int size, int, void *requested)
{
    *static_cast<bool *>(requested) = true;
    static const char placeholder[] = "xxxxx";
    const int length = static_cast<int>(sizeof placeholder - 1);
    if (size < length)
        return 0;
    std::copy(placeholder, placeholder + length, buffer);
    return length;
}

// RC2-40 PKCS#12 files (openssl pkcs12 -export -legacy) need OpenSSL 3's
// legacy provider. Loading any provider by name keeps the default one from
// loading by itself, so both are loaded, once for the run, and given back
// before OpenSSL cleans up at exit.
class Pkcs12Providers
{
public:
    Pkcs12Providers()
        : m_default(OSSL_PROVIDER_load(nullptr, "default")), m_legacy(OSSL_PROVIDER_load(nullptr, "legacy"))
    {
    }
    ~Pkcs12Providers()
    {
        for (OSSL_PROVIDER *provider : {m_legacy, m_default}) {
            if (provider)
                OSSL_PROVIDER_unload(provider);
        }
    }
    Pkcs12Providers(const Pkcs12Providers &) = delete;
    Pkcs12Providers &operator=(const Pkcs12Providers &) = delete;

private:
    OSSL_PROVIDER *m_default;
    OSSL_PROVIDER *m_legacy;
};

void loadPkcs12Providers()
{
    static const Pkcs12Providers providers;
}

void freeSafes(STACK_OF(PKCS7) * safes)
{
    sk_PKCS7_pop_free(safes, PKCS7_free);
}

} // namespace

CertificateExchange::CertificateExchange(Notifier &notifier, std::function<void()> certificatesChanged)
    : m_notifier(notifier), m_certificatesChanged(std::move(certificatesChanged))
{
}

bool CertificateExchange::isCertificateFile(const std::vector<std::uint8_t> &bytes, bool withPrivateKey)
{
    const KelmoraCrypto::BioPointer bio = memoryBio(bytes);
    if (!bio)
        return false;
    const X509Pointer certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    bool result = certificate != nullptr;
    if (result && withPrivateKey) {
        bool passPhraseRequested = false;
        const KelmoraCrypto::EvpPkeyPointer key(
            PEM_read_bio_PrivateKey(bio.get(), nullptr, notePassPhraseRequest, &passPhraseRequested));
        result = key != nullptr || passPhraseRequested;
    }
    ERR_clear_error();
    return result;
}

bool CertificateExchange::isPkcs12File(const std::vector<std::uint8_t> &bytes)
{
    loadPkcs12Providers();
    const KelmoraCrypto::BioPointer bio = memoryBio(bytes);
    const Pkcs12Pointer file(bio ? d2i_PKCS12_bio(bio.get(), nullptr) : nullptr);
    // The outer safes are readable without the password; what lies inside
    // them may be encrypted.
    const SafesPointer safes(file ? PKCS12_unpack_authsafes(file.get()) : nullptr, freeSafes);
    ERR_clear_error();
    return safes != nullptr;
}

// Certificates, text or DER, pack to little less than their size, so no file
// larger than the whole block can fit; whether one does is tried before it is
// taken.
std::uint64_t CertificateExchange::userCertificateRoom(const ImageSession &session)
{
    return session.flexContainerLoaded() ? session.flexContainer().totalSize() : 0;
}

bool CertificateExchange::fitsContainer(const ImageSession &session, const CertificateFile &certificate)
{
    flexible_container::FlexContainer trial = session.flexContainer();
    orvik::image_configuration::storeUserCertificate(trial, certificate);
    try {
        trial.save();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

std::vector<std::uint8_t> CertificateExchange::networkCertificateSection(std::vector<std::uint8_t> bytes,
                                                                         const QString &fileName)
{
    const QByteArray trailer = QStringLiteral("\nFILENAME:\\%1\\").arg(fileName).toUtf8();
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

void CertificateExchange::reportUploadFailure(const QString &path, const QString &reason)
{
    emit m_notifier.errorMessageRequested(notification(uploadFailureFormat).arg(path, reason));
}

// The bytes a CA certificate file may have: the fixed limit, and the room the
// image's section leaves beside the file-name trailer, which the next save
// writes; an image below the certificate version keeps its section as it is.
std::uint64_t CertificateExchange::networkCertificateRoom(const ImageSession &session, std::uint64_t trailerSize)
{
    if (!session.image() || session.xmlVersion().lessThan(networkCertificateVersion))
        return maxNetworkCertificateSize;
    const std::uint64_t section = session.image()->sectionSize(NETWORK_CERTIFICATE);
    return std::min<std::uint64_t>(maxNetworkCertificateSize, section > trailerSize ? section - trailerSize : 0);
}

// Both certificates are stored under the picked file's name: a file that cannot be
// read, or whose name the image cannot keep, is refused before anything is read.
bool CertificateExchange::isReadableWithStorableName(const QString &path, const QString &fileName)
{
    if (!isFileReadable(m_notifier, path, uploadFailureFormat))
        return false;
    if (!isStorableName(fileName)) {
        reportUploadFailure(path, unstorableNameReason());
        return false;
    }
    return true;
}

void CertificateExchange::uploadNetworkSecurityCertificate(ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    // The name is read back from behind a backslash and up to the next one.
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    if (!isReadableWithStorableName(path, fileName))
        return;
    const std::uint64_t room = networkCertificateRoom(session, networkCertificateSection({}, fileName).size());
    const FileBytes file = readFileBytes(path, room);
    if (file.status == FileBytes::Status::TooLarge) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP(
                             "Notifications",
                             "Invalid network certificate file size (%1 bytes)! No more than %2 bytes are expected."))
                .arg(file.size)
                .arg(room));
        return;
    }
    if (!file) {
        reportUploadFailure(path, fileReason(file));
        return;
    }
    if (!isCertificateFile(file.data, false)) {
        reportUploadFailure(path, unsupportedFormatReason());
        return;
    }
    std::vector<std::uint8_t> section = networkCertificateSection(file.data, fileName);
    // A marker in the section would make the next load find another section.
    if (containsSectionMarker(section)) {
        reportUploadFailure(path, sectionMarkerReason());
        return;
    }
    session.setNetworkCertificate(CertificateFile(std::move(section), fileName.toStdString()));
    m_certificatesChanged();
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully loaded a network certificate from %1"))
            .arg(path));
}

void CertificateExchange::uploadUserCertificate(ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    if (!isReadableWithStorableName(path, fileName))
        return;
    if (!fitsEntryNameField(userCertificateEntry(fileName))) {
        reportUploadFailure(path, nameTooLongReason());
        return;
    }
    FileBytes file = readFileBytes(path, userCertificateRoom(session));
    if (file.status == FileBytes::Status::TooLarge) {
        reportUploadFailure(path, noRoomReason());
        return;
    }
    if (!file) {
        reportUploadFailure(path, fileReason(file));
        return;
    }
    if (!isCertificateFile(file.data, true) && !isPkcs12File(file.data)) {
        reportUploadFailure(path, unsupportedFormatReason());
        return;
    }
    CertificateFile certificate(std::move(file.data), fileName.toStdString());
    if (!fitsContainer(session, certificate)) {
        reportUploadFailure(path, noRoomReason());
        return;
    }
    session.setUserCertificate(std::move(certificate));
    m_certificatesChanged();
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully loaded a network certificate from %1"))
            .arg(path));
}

void CertificateExchange::exportNetworkSecurityCertificate(const ImageSession &session, const QUrl &url)
{
    exportCertificate(session.networkCertificate(), url);
}

void CertificateExchange::exportUserCertificate(const ImageSession &session, const QUrl &url)
{
    exportCertificate(session.userCertificate(), url);
}

// Without a certificate there is nothing to export, and no file is replaced
// by an empty one.
void CertificateExchange::exportCertificate(const std::optional<CertificateFile> &certificate, const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (!certificate || certificate->data.empty()) {
        emit m_notifier.errorMessageRequested(
            notification(exportFailureFormat)
                .arg(path, notification(QT_TRANSLATE_NOOP("Notifications", "the image holds no such certificate"))));
        return;
    }
    if (writePickedFile(m_notifier, exportPath(url), certificate->data, exportFailureFormat))
        emit m_notifier.successMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Successfully exported a network certificate to %1"))
                .arg(path));
}

void CertificateExchange::removeNetworkSecurityCertificate(ImageSession &session)
{
    session.setNetworkCertificate(std::nullopt);
    m_certificatesChanged();
}

void CertificateExchange::removeUserCertificate(ImageSession &session)
{
    session.setUserCertificate(std::nullopt);
    m_certificatesChanged();
}

void CertificateExchange::readUserCertificate(ImageSession &session)
{
    session.setUserCertificate(session.flexContainerLoaded() ? findUserCertificate(session.flexContainer())
                                                             : std::nullopt);
}

void CertificateExchange::storeUserCertificate(ImageSession &session)
{
    orvik::image_configuration::storeUserCertificate(session.flexContainer(), session.userCertificate());
}

} // namespace orvik::image_configuration
