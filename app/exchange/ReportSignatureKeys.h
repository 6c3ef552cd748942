#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QUrl;

namespace orvik::image_configuration {

class FolderWrite;
class ImageSession;
class Notifier;

namespace preferences {
class CustomSignatureModel;
}

// The RSA key with which the booted product signs its reports: generated here
// (together with its export) or uploaded from a PEM file, exported as PEM
// files, removed. The custom
// signature follows the key: on while there is one, off without.
class ReportSignatureKeys
{
public:
    // PKCS#1 PEM texts of a new key pair; both empty when generation failed.
    struct KeyPair
    {
        std::vector<std::uint8_t> privatePem;
        std::vector<std::uint8_t> publicPem;
    };

    // The key sizes the product signs with, in bytes of modulus.
    static constexpr int minimumKeySize = 256;
    static constexpr int maximumKeySize = 512;

    using KeyGenerator = std::function<KeyPair()>;

    static KeyPair generateRsaKeyPair();

    // `keyChanged` tells the controller to announce whether a key is held.
    ReportSignatureKeys(Notifier &notifier, preferences::CustomSignatureModel &signature,
                        std::function<void()> keyChanged, KeyGenerator generate = generateRsaKeyPair);

    // A new pair becomes the image's key only once it lies in `folder`: the
    // image keeps only the private half, and a key whose public half the user
    // never received signs reports nobody can check. Without a folder (the
    // dialog was cancelled), or when the pair cannot be written there, the
    // image keeps its key, label and signature state, and the user is told.
    void generateReportSignatureKey(ImageSession &session, const QString &label, const QUrl &folder);
    void uploadReportSignatureKey(ImageSession &session, const QUrl &url);
    void exportReportSignatureKeys(const ImageSession &session, const QUrl &folder);
    void exportReportSignatureKey(const ImageSession &session, const QUrl &url);
    void removeReportSignatureKey(ImageSession &session);

    // The part of an exported file's name taken from the key's label: at most
    // 38 characters, none that a file name cannot hold or that could lead out
    // of the chosen folder.
    static QString fileNamePart(const QString &label);

private:
    static void addKeyPair(FolderWrite &files, const QString &label, const std::vector<std::uint8_t> &privatePem,
                           const std::vector<std::uint8_t> &publicPem);
    void reportPairExported(const QString &folderPath);

    Notifier &m_notifier;
    preferences::CustomSignatureModel &m_signature;
    std::function<void()> m_keyChanged;
    KeyGenerator m_generate;
};

} // namespace orvik::image_configuration
