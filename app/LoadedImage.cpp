/*
 * Fills a LoadedImage from one opened image and its parsed preferences, in a fixed order. The boot
 * texts, flexible container, hybrid database, network certificate and report signing key are each
 * read from their own section. syncCustomSignature runs last because it depends on the key read
 * just before it. If the flexible container cannot be read, it is replaced by an empty one and its
 * loaded flag stays false.
 */
#include "LoadedImage.h"

#include "BootingParameters.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <iostream>

namespace orvik::image_configuration {

namespace {

const QString flexContainerVersion = QStringLiteral("4.5.0");

} // namespace

LoadedImage::LoadedImage(QString imagePath, std::shared_ptr<IImage> openImage,
                         std::unique_ptr<ImagePreferences> parsed)
    : path(std::move(imagePath)), image(std::move(openImage)), document(std::move(parsed))
{
    readBootingParameters();
    loadFlexContainer();
    // The hybrid database and the network certificate are taken straight from their sections, with
    // no version check here.
    hybridDatabase = trimmedHybridDatabase(image->sectionData(HYBRID_DATABASE));
    networkCertificate = parseNetworkCertificate(untilFirstZero(image->sectionData(NETWORK_CERTIFICATE)));
    readReportSigningKey();
    syncCustomSignature();
}

LoadedImage::~LoadedImage() = default;

void LoadedImage::readBootingParameters()
{
    bootingParameters =
        std::make_unique<BootingParameters>(image->sectionData(BOOTING_PARAMETERS), image->sectionData(UEFI));
    // When this is false, the save writes nothing to the boot sections.
    bootConfigurationReadWhole = bootingParameters->readWhole();
}

// A container that cannot be read leaves the load going on with an empty one,
// which the save then leaves alone: nothing of a previous or partly read
// container may reach the next save.
void LoadedImage::loadFlexContainer()
{
    // For documents older than this version, flexContainerLoaded stays false, so the save leaves
    // the container section alone.
    if (document->header.lessThan(flexContainerVersion))
        return;
    try {
        // If load throws, this assignment never happens, so the flag stays false.
        flexContainerLoaded = flexContainer.load(image->sectionData(FLEXIBLE_CONTAINER));
        if (!flexContainerLoaded)
            std::cerr << "Failed to load flexible container" << std::endl;
    } catch (const std::exception &error) {
        std::cerr << error.what() << "\n";
        flexContainer.dump();
    }
    if (flexContainerLoaded)
        userCertificate = findUserCertificate(flexContainer);
    else
        flexContainer = flexible_container::FlexContainer();
}

void LoadedImage::readReportSigningKey()
{
    // The key is read only when the document says the signature is enabled. In that case it is
    // kept in the image's stored form, so the save does not encrypt it again.
    keyStoredAsRead = document->report.customSignature.enabled.get();
    if (keyStoredAsRead)
        privateKey = untilFirstZero(image->sectionData(REPORT_SIGNING_KEY));
}

void LoadedImage::syncCustomSignature()
{
    auto &signature = document->report.customSignature;
    // An enabled signature with an empty key section ends up disabled, and its label is cleared.
    signature.enabled.set(!privateKey.empty());
    if (privateKey.empty())
        signature.label.clear();
}

} // namespace orvik::image_configuration
