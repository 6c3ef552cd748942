#pragma once

#include "EnumRestrictionsHolder.h"
#include "ImageData.h"
#include "Integrity.h"
#include "ProcessStandardList.h"
#include "ProcessType.h"
#include "ProductVersion.h"
#include "Property.h"
#include "StringOptions.h"
#include "XmlVersion.h"

#include "BootableReportData.h"
#include "CDEjectData.h"
#include "CustomField.h"
#include "CustomerData.h"
#include "DeviceEnrollmentDetectionData.h"
#include "ErasureData.h"
#include "ExternalDeviceServiceData.h"
#include "FingerprintData.h"
#include "FormatDiskData.h"
#include "HardwareTestsData.h"
#include "HotplugData.h"
#include "MCData.h"
#include "NetworkData.h"
#include "NetworkSecurityData.h"
#include "NetworkShareData.h"
#include "NvmeOverFabrics.h"
#include "ProxyData.h"
#include "RaidData.h"
#include "RemoteUiData.h"
#include "ReportData.h"
#include "Settings.h"
#include "SkipSector.h"
#include "SpinDownIdleDiskData.h"
#include "SystemRestartData.h"
#include "SystemShutdownData.h"
#include "VNCRemoteData.h"
#include "WirelessData.h"
#include "WorkflowData.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

// The whole preferences document of one boot image. Built with default content
// before any image is open, or parsed from the XML bytes of an image or a file;
// the controller and its models bind to the public members and edit them in
// place. A parsed document is brought into a consistent state and wired so that
// later edits keep it consistent.
class ImagePreferences
{
public:
    // The default document: no restrictions pass, no listeners, and marked
    // malformed since it came from no XML.
    ImagePreferences();
    // Never throws for bad XML: input that is not well-formed gives the default
    // content and isMalformed().
    ImagePreferences(const std::vector<std::uint8_t> &xml, bool updateIntegrity, bool imported);

    ImagePreferences(const ImagePreferences &) = delete;
    ImagePreferences &operator=(const ImagePreferences &) = delete;

    bool isMalformed() const { return m_malformed; }
    bool isImported() const { return m_imported; }

    // The check value over the document and product versions.
    std::string integrityHash() const;
    bool isIntegrityCompromised() const;
    void updateIntegrity();

    // Writes the document for its own product version; `toolVersion` is recorded
    // in "configuration".
    std::vector<std::uint8_t> toXml(const QString &toolVersion);
    void propagateVersion();

    // Whether the document configures the verification product: it verifies
    // with its own standards and erases with none. An erasure product's
    // document may list verification standards too.
    bool isVerifierVariant() const;

    // The least share of a drive, in percent, that the chosen erasure
    // standard reads back, and the share it reads back unless told otherwise.
    // Without a chosen standard (or with a choice beyond the list) both are
    // the general minimum, 1.
    std::uint32_t minimumVerificationPercentage() const;
    std::uint32_t defaultVerificationPercentage() const;

    EnumRestrictionsHolder<image_preferences::ProcessType> processTypeRestrictions;
    image_preferences::XmlVersion header;
    image_preferences::ProductVersion productVersion;
    Property<image_preferences::ProcessType> processType{image_preferences::PRT_WORKFLOW};
    image_preferences::HardwareTestsData hardwareTests;
    image_preferences::StringOptions keyboardLayouts;
    image_preferences::StringOptions locales;
    image_preferences::ProcessStandardList erasureStandards;
    image_preferences::ProcessStandardList verificationStandards;
    image_preferences::NetworkData network;
    image_preferences::NetworkSecurityData networkSecurity;
    image_preferences::NetworkShareData networkShare;
    image_preferences::ProxyData proxy;
    image_preferences::MCData mc;
    image_preferences::WorkflowData workflow;
    image_preferences::ErasureData erasure;
    image_preferences::FingerprintData fingerprint;
    image_preferences::BootableReportData bootableReport;
    image_preferences::FormatDiskData formatDisk;
    image_preferences::SpinDownIdleDiskData spinDownIdleDisk;
    image_preferences::RaidData raid;
    image_preferences::HotplugData hotplug;
    image_preferences::ExternalDeviceServiceData externalDeviceService;
    image_preferences::ImageData image;
    image_preferences::CustomerData customerData;
    image_preferences::Settings settings;
    image_preferences::ReportData report;
    std::vector<image_preferences::CustomField> customFields;
    image_preferences::WirelessData wireless;
    image_preferences::CDEjectData cdEject;
    image_preferences::SystemShutdownData systemShutdown;
    image_preferences::SystemRestartData systemRestart;
    image_preferences::DeviceEnrollmentDetectionData deviceEnrollmentDetection;
    std::vector<image_preferences::SkipSector> skipSectors;
    image_preferences::VNCRemoteData vncRemote;
    image_preferences::RemoteUiData remoteUi;
    image_preferences::NvmeOverFabrics nvmeOverFabrics;
    image_preferences::Integrity integrity;
    // The boot menu's memory-test value as last set in the editor; the boot
    // configuration holds the value the image boots with.
    std::uint32_t memtest = 0;

private:
    void read(const QByteArray &xml);
    void readElement(QXmlStreamReader &reader);
    void applyRestrictions();
    void registerCallbacks();

    bool m_malformed = true;
    bool m_imported = false;
};

} // namespace orvik
