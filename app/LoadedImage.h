#pragma once

#include "CertificateFile.h"
#include "FlexContainer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvik {
class IImage;
class ImagePreferences;
class BootingParameters;
} // namespace orvik

namespace orvik::image_configuration {

// Everything a load takes from one image, read on the load task into fresh
// objects so that the controller's own state stays untouched (and in use by
// the GUI thread) until it adopts the whole set at once.
struct LoadedImage
{
    // `document` is the image's parsed preferences, already accepted.
    LoadedImage(QString path, std::shared_ptr<IImage> image, std::unique_ptr<ImagePreferences> document);
    ~LoadedImage();

    QString path;
    std::shared_ptr<IImage> image;
    std::unique_ptr<ImagePreferences> document;
    std::unique_ptr<BootingParameters> bootingParameters;
    // Without it the save leaves the boot sections as they are.
    bool bootConfigurationReadWhole = false;
    flexible_container::FlexContainer flexContainer;
    bool flexContainerLoaded = false;
    std::optional<CertificateFile> userCertificate;
    std::vector<std::uint8_t> hybridDatabase;
    std::optional<CertificateFile> networkCertificate;
    std::vector<std::uint8_t> privateKey;
    bool keyStoredAsRead = false;

private:
    void readBootingParameters();
    void loadFlexContainer();
    void readReportSigningKey();
    void syncCustomSignature();
};

} // namespace orvik::image_configuration
