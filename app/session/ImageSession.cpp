/*
 * Holds one opened image together with the state the tool edits in memory: its preferences
 * document, boot parameters, flex container, hybrid database, certificates and report signing key.
 * The opening constructor reads all of these from the image's sections, in an order where later
 * steps rely on earlier ones. Setters replace single parts, and the byte accessors give each part
 * in the form the image keeps. The default constructor stands for no image, with an empty document
 * and boot parameters built from empty sections.
 */
#include "ImageSession.h"

#include "BootingParameters.h"
#include "CertificateExchange.h"
#include "Encryptor.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <iostream>

namespace orvik::image_configuration {

namespace {

const QString flexContainerVersion = QStringLiteral("4.5.0");

} // namespace

ImageSession::ImageSession()
    : m_document(std::make_unique<ImagePreferences>())
    , m_bootingParameters(
          std::make_unique<BootingParameters>(std::vector<unsigned char>(), std::vector<unsigned char>()))
{
}

ImageSession::ImageSession(QString path, std::shared_ptr<IImage> image, std::unique_ptr<ImagePreferences> document)
    : m_path(std::move(path))
    , m_image(std::move(image))
    , m_document(std::move(document))
    , m_xmlVersion(m_document->header)
    , m_productVersion(m_document->productVersion)
{
    readBootingParameters();
    loadFlexContainer();
    m_hybridDatabase = trimmedHybridDatabase(m_image->sectionData(HYBRID_DATABASE));
    m_networkCertificate = parseNetworkCertificate(untilFirstZero(m_image->sectionData(NETWORK_CERTIFICATE)));
    // The key is read before syncCustomSignature, which turns the signature on or off depending on
    // whether a key was found.
    readReportSigningKey();
    syncCustomSignature();
}

ImageSession::~ImageSession() = default;

void ImageSession::readBootingParameters()
{
    m_bootingParameters =
        std::make_unique<BootingParameters>(m_image->sectionData(BOOTING_PARAMETERS), m_image->sectionData(UEFI));
    m_bootConfigurationReadWhole = m_bootingParameters->readWhole();
}

// A container that cannot be read leaves the load going on with an empty one,
// which the save then leaves alone: nothing of a partly read container may
// reach the next save.
void ImageSession::loadFlexContainer()
{
    // An image whose header is older than 4.5.0 has nothing read from its container section.
    if (m_document->header.lessThan(flexContainerVersion))
        return;
    try {
        m_flexContainerLoaded = m_flexContainer.load(m_image->sectionData(FLEXIBLE_CONTAINER));
        if (!m_flexContainerLoaded)
            std::cerr << "Failed to load flexible container" << std::endl;
    } catch (const std::exception &error) {
        std::cerr << error.what() << "\n";
        m_flexContainer.dump();
    }
    if (!m_flexContainerLoaded)
        m_flexContainer = flexible_container::FlexContainer();
    // The user certificate is read whether or not the container loaded, from the container as it
    // now stands.
    CertificateExchange::readUserCertificate(*this);
}

void ImageSession::readReportSigningKey()
{
    // The key section is read only when the document says the signature was on, and this flag also
    // marks the key as already being in the image's form.
    m_keyStoredAsRead = m_document->report.customSignature.enabled.get();
    if (m_keyStoredAsRead)
        m_privateKey = untilFirstZero(m_image->sectionData(REPORT_SIGNING_KEY));
}

// The signature is on exactly when there is a key to sign with.
void ImageSession::syncCustomSignature()
{
    auto &signature = m_document->report.customSignature;
    signature.enabled.set(!m_privateKey.empty());
    if (m_privateKey.empty())
        signature.label.clear();
}

std::unique_ptr<ImagePreferences> ImageSession::replaceDocument(std::unique_ptr<ImagePreferences> document)
{
    // After the swap, `document` holds the previous document, which goes back to the caller; the
    // signature flag is then re-derived for the new document from the key held.
    m_document.swap(document);
    syncCustomSignature();
    return document;
}

void ImageSession::replaceBootingParameters(std::unique_ptr<BootingParameters> parameters)
{
    m_bootingParameters = std::move(parameters);
    // The whole-read flag is recomputed so it describes the new parameters rather than those read
    // from the image.
    m_bootConfigurationReadWhole = m_bootingParameters->readWhole();
}

void ImageSession::setHybridDatabase(std::vector<std::uint8_t> list)
{
    m_hybridDatabase = std::move(list);
}

void ImageSession::setReportSigningKey(std::vector<std::uint8_t> privateKey, std::vector<std::uint8_t> publicKey)
{
    m_privateKey = std::move(privateKey);
    m_publicKey = std::move(publicKey);
    // A key set here is plain, so reportSigningKeyBytes encrypts it; passing empty vectors removes
    // the key.
    m_keyStoredAsRead = false;
}

void ImageSession::setNetworkCertificate(std::optional<CertificateFile> certificate)
{
    m_networkCertificate = std::move(certificate);
}

void ImageSession::setUserCertificate(std::optional<CertificateFile> certificate)
{
    m_userCertificate = std::move(certificate);
}

bool ImageSession::storeFlexEntry(const std::string &name, const std::vector<std::uint8_t> &bytes)
{
    if (!m_flexContainerLoaded)
        return false;
    // Works on a copy: if the add or the trial save fails, the container held stays as it was.
    flexible_container::FlexContainer changed = m_flexContainer;
    if (!changed.addFile(name, bytes))
        return false;
    try {
        // save() is run to find out whether the entry also fits once packed; an exception counts
        // as no room.
        changed.save();
    } catch (const std::exception &) {
        return false;
    }
    m_flexContainer = std::move(changed);
    return true;
}

bool ImageSession::removeFlexEntry(const std::string &name)
{
    return m_flexContainer.removeFile(name);
}

// The most unpacked data the container saves and loads again; whether an
// entry also fits packed is tried when it is stored.
std::uint64_t ImageSession::flexEntryRoom(const std::string &name) const
{
    if (!m_flexContainerLoaded)
        return 0;
    const auto &entries = m_flexContainer.entries();
    std::uint64_t others = entries.dataSize();
    const std::int32_t replaced = entries.indexOf(name);
    if (replaced >= 0)
        others -= entries[static_cast<std::size_t>(replaced)].data().size();
    const std::uint64_t limit = flexible_container::FlexEntryList::maxDataSize;
    // Subtracting only when others is below the limit keeps the unsigned result from wrapping.
    // Example: entries totalling 900 bytes, 200 of them in the entry being replaced, leave the
    // limit minus 700.
    return others >= limit ? 0 : limit - others;
}

// A key read from the image is already in the image's form; a new one is not.
std::vector<std::uint8_t> ImageSession::reportSigningKeyBytes() const
{
    if (m_privateKey.empty() || m_keyStoredAsRead)
        return m_privateKey;
    return image_preferences::encryptBytes(m_privateKey);
}

std::vector<std::uint8_t> ImageSession::networkCertificateBytes() const
{
    return m_networkCertificate ? m_networkCertificate->data : std::vector<std::uint8_t>();
}

std::vector<std::uint8_t> ImageSession::userCertificateBytes() const
{
    return m_userCertificate ? m_userCertificate->data : std::vector<std::uint8_t>();
}

} // namespace orvik::image_configuration
