#pragma once

#include "CdEjectModel.h"
#include "CustomFieldsModel.h"
#include "CustomerModel.h"
#include "DeviceEnrollmentDetectionModel.h"
#include "ErasureModel.h"
#include "ExternalDeviceServiceModel.h"
#include "FingerprintModel.h"
#include "FormatDiskModel.h"
#include "GuiSettingsModel.h"
#include "HdwTestsModel.h"
#include "HotplugModel.h"
#include "McModel.h"
#include "NetworkModel.h"
#include "NetworkSecurityModel.h"
#include "NetworkShareModel.h"
#include "NvmeOverFabricsModel.h"
#include "ProcessStandardsModel.h"
#include "ProxyModel.h"
#include "RaidModel.h"
#include "ReportModel.h"
#include "SkipSectorsModel.h"
#include "SkipSectorsSortFilterProxyModel.h"
#include "StringOptionsModel.h"
#include "SystemTerminationModel.h"
#include "TimezonesModel.h"
#include "ToggleModel.h"
#include "VNCRemoteModel.h"
#include "WirelessModel.h"
#include "WorkflowModel.h"
#include "XmlVersionModel.h"

namespace orvik {
class ImagePreferences;
}

namespace orvik::image_configuration {

// Every editing model of the document's sections, held by value for the whole
// run and bound to one document at a time. Members are declared, bound and
// refreshed in one order, the order the pages rely on: a model bound later may
// read what an earlier one shows. A new model is added as a member, in the
// constructor and in the list of `forEachModel`, which drives both `bind` and
// `notifyAll`; the controller publishes it to QML.
class SectionModels
{
public:
    explicit SectionModels(ImagePreferences &document);
    SectionModels(const SectionModels &) = delete;
    SectionModels &operator=(const SectionModels &) = delete;

    // Points every model at `document`'s sections. Changes nothing in the
    // document: only a user's edit does.
    void bind(ImagePreferences &document);
    // Every model re-emits its properties, in member order.
    void notifyAll();

    preferences::XmlVersionModel version;
    preferences::HdwTestsModel hdwTests;
    preferences::NetworkModel network;
    preferences::WorkflowModel workflow;
    preferences::CustomerModel customer;
    preferences::FingerprintModel fingerprint;
    preferences::ToggleModel bootableReport;
    preferences::CdEjectModel cdEject;
    preferences::SystemTerminationModel systemShutdown;
    preferences::SystemTerminationModel systemRestart;
    preferences::RaidModel raid;
    preferences::ToggleModel spinDownIdleDisk;
    preferences::HotplugModel hotplug;
    preferences::ExternalDeviceServiceModel externalDeviceService;
    preferences::ProxyModel proxy;
    preferences::McModel mc;
    preferences::NetworkSecurityModel networkSecurity;
    preferences::NetworkShareModel networkShare;
    preferences::WirelessModel wireless;
    preferences::FormatDiskModel formatDisk;
    preferences::ReportModel report;
    preferences::GuiSettingsModel guiSettings;
    preferences::ErasureModel erasure;
    preferences::StringOptionsModel layouts;
    preferences::StringOptionsModel locales;
    preferences::TimezonesModel timezones;
    preferences::ProcessStandardsModel erasureStandards;
    preferences::ProcessStandardsModel verificationStandards;
    preferences::CustomFieldsModel customFields;
    preferences::DeviceEnrollmentDetectionModel deviceEnrollmentDetection;
    preferences::SkipSectorsModel skipSectorsSource;
    // QML's view of the skipped sectors; bound through its source.
    preferences::SkipSectorsSortFilterProxyModel skipSectors;
    preferences::VNCRemoteModel vncRemote;
    preferences::NvmeOverFabricsModel nvmeOverFabrics;

private:
    // Calls `visit(model, sectionOf)` for every model, in binding order, where
    // `sectionOf(document)` points at what the model shows of a document.
    template <typename Visit>
    void forEachModel(Visit &&visit);
};

} // namespace orvik::image_configuration
