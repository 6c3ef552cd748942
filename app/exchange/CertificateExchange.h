#pragma once

#include "CertificateFile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class Notifier;

// The certificates of 802.1X authentication that travel in the image beside
// the document: the CA certificate (PEM) in the network-certificate section,
// followed by its file name, and the user's certificate with its private key
// (PEM or PKCS#12) as the flex container entry "tls_key_cert_<file name>".
// Uploads check a file's size before reading it and its format before taking
// it; the session changes only when an upload succeeds.
class CertificateExchange
{
public:
    static constexpr std::uint64_t maxNetworkCertificateSize = 10000;

    // `certificatesChanged` tells the controller to announce its certificate
    // properties.
    CertificateExchange(Notifier &notifier, std::function<void()> certificatesChanged);

    void uploadNetworkSecurityCertificate(ImageSession &session, const QUrl &url);
    void exportNetworkSecurityCertificate(const ImageSession &session, const QUrl &url);
    void removeNetworkSecurityCertificate(ImageSession &session);
    void uploadUserCertificate(ImageSession &session, const QUrl &url);
    void exportUserCertificate(const ImageSession &session, const QUrl &url);
    void removeUserCertificate(ImageSession &session);

    // The load road takes the user certificate out of the container it read;
    // the save road puts the session's one back, as the only such entry.
    static void readUserCertificate(ImageSession &session);
    static void storeUserCertificate(ImageSession &session);

    // Whether a file's bytes begin with a PEM certificate and, when asked,
    // hold a PEM private key after it. An encrypted key counts without its
    // pass phrase, which is never asked for.
    static bool isCertificateFile(const std::vector<std::uint8_t> &bytes, bool withPrivateKey);
    // Whether the bytes are a DER PKCS#12 file, of any cipher it may use.
    static bool isPkcs12File(const std::vector<std::uint8_t> &bytes);
    // The most bytes a user certificate file is read with; 0 without a
    // container, which alone carries it into the image.
    static std::uint64_t userCertificateRoom(const ImageSession &session);
    // Whether the session's container still saves with `certificate` in place
    // of the one it holds.
    static bool fitsContainer(const ImageSession &session, const CertificateFile &certificate);
    // The most bytes a CA certificate file may have in this image, given the
    // size of its file-name trailer.
    static std::uint64_t networkCertificateRoom(const ImageSession &session, std::uint64_t trailerSize);
    // The network-certificate section's content for a CA file.
    static std::vector<std::uint8_t> networkCertificateSection(std::vector<std::uint8_t> bytes,
                                                               const QString &fileName);

private:
    void reportUploadFailure(const QString &path, const QString &reason);
    bool isReadableWithStorableName(const QString &path, const QString &fileName);
    void exportCertificate(const std::optional<CertificateFile> &certificate, const QUrl &url);

    Notifier &m_notifier;
    std::function<void()> m_certificatesChanged;
};

} // namespace orvik::image_configuration
