#pragma once

#include "CertificateFile.h"
#include "FlexContainer.h"
#include "ProductVersion.h"
#include "XmlVersion.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvik {
class IImage;
class ImagePreferences;
class BootingParameters;
} // namespace orvik

namespace orvik::image_configuration {

// Everything the tool holds of one image: the image itself, its preferences
// document, and what else travels in it (boot configuration, flex container,
// hybrid drive list, report-signing key, certificates). A load builds a whole
// new session on the pool thread and the controller adopts it in one step, so
// nothing of one image can reach the save of another. Imports replace parts
// through the methods below; the save road reads it.
class ImageSession
{
public:
    // No image: the default document and an empty boot configuration.
    ImageSession();
    // Reads everything else from `image`, whose `document` was accepted.
    ImageSession(QString path, std::shared_ptr<IImage> image, std::unique_ptr<ImagePreferences> document);
    ~ImageSession();
    ImageSession(const ImageSession &) = delete;
    ImageSession &operator=(const ImageSession &) = delete;

    bool hasImage() const { return m_image != nullptr; }
    const QString &path() const { return m_path; }
    IImage *image() const { return m_image.get(); }

    ImagePreferences &document() const { return *m_document; }
    // The document's header and product version as the image held them; the
    // save gates and the import's version check compare against these.
    const image_preferences::XmlVersion &xmlVersion() const { return m_xmlVersion; }
    const image_preferences::ProductVersion &productVersion() const { return m_productVersion; }
    BootingParameters &bootingParameters() const { return *m_bootingParameters; }
    // A boot configuration the tool could not read whole would lose options in
    // a rebuild: the save then leaves the boot sections as they are.
    bool bootConfigurationReadWhole() const { return m_bootConfigurationReadWhole; }
    flexible_container::FlexContainer &flexContainer() { return m_flexContainer; }
    const flexible_container::FlexContainer &flexContainer() const { return m_flexContainer; }
    // Only a container read whole from the image may be written back over it.
    bool flexContainerLoaded() const { return m_flexContainerLoaded; }
    const std::vector<std::uint8_t> &hybridDatabase() const { return m_hybridDatabase; }
    const std::vector<std::uint8_t> &privateKey() const { return m_privateKey; }
    const std::vector<std::uint8_t> &publicKey() const { return m_publicKey; }
    bool keyStoredAsRead() const { return m_keyStoredAsRead; }
    const std::optional<CertificateFile> &networkCertificate() const { return m_networkCertificate; }
    const std::optional<CertificateFile> &userCertificate() const { return m_userCertificate; }

    // Imports. A replaced document is kept in step with the key held, as a
    // loaded one is. The previous document is handed back: models still point
    // into it until they are bound to the new one, so only the caller may free it.
    [[nodiscard]] std::unique_ptr<ImagePreferences> replaceDocument(std::unique_ptr<ImagePreferences> document);
    void replaceBootingParameters(std::unique_ptr<BootingParameters> parameters);
    void setHybridDatabase(std::vector<std::uint8_t> list);
    void setReportSigningKey(std::vector<std::uint8_t> privateKey, std::vector<std::uint8_t> publicKey);
    void clearReportSigningKey() { setReportSigningKey({}, {}); }
    void setNetworkCertificate(std::optional<CertificateFile> certificate);
    void setUserCertificate(std::optional<CertificateFile> certificate);
    // Files kept in the flex container. An entry is stored only while the
    // container in use would still save with it, and never without a container
    // read from the image, since nothing else reaches the image.
    bool storeFlexEntry(const std::string &name, const std::vector<std::uint8_t> &bytes);
    bool removeFlexEntry(const std::string &name);
    // The most bytes an entry of `name` may hold (in place of one of that name)
    // unpacked for the container to take it; whether it also fits packed is
    // tried when it is stored. 0 without a container in use.
    std::uint64_t flexEntryRoom(const std::string &name) const;

    // What the save writes into the key and certificate sections.
    std::vector<std::uint8_t> reportSigningKeyBytes() const;
    std::vector<std::uint8_t> networkCertificateBytes() const;
    std::vector<std::uint8_t> userCertificateBytes() const;

private:
    void readBootingParameters();
    void loadFlexContainer();
    void readReportSigningKey();
    void syncCustomSignature();

    QString m_path;
    std::shared_ptr<IImage> m_image;
    std::unique_ptr<ImagePreferences> m_document;
    image_preferences::XmlVersion m_xmlVersion;
    image_preferences::ProductVersion m_productVersion;
    std::unique_ptr<BootingParameters> m_bootingParameters;
    bool m_bootConfigurationReadWhole = false;
    flexible_container::FlexContainer m_flexContainer;
    bool m_flexContainerLoaded = false;
    std::vector<std::uint8_t> m_hybridDatabase;
    std::vector<std::uint8_t> m_privateKey;
    std::vector<std::uint8_t> m_publicKey;
    bool m_keyStoredAsRead = false;
    std::optional<CertificateFile> m_networkCertificate;
    std::optional<CertificateFile> m_userCertificate;
};

} // namespace orvik::image_configuration
