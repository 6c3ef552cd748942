#pragma once

#include "CdEjectModel.h"
#include "CustomFieldsModel.h"
#include "DeviceEnrollmentDetectionModel.h"
#include "ErasureModel.h"
#include "ExternalDeviceServiceModel.h"
#include "FingerprintModel.h"
#include "FormatDiskModel.h"
#include "GuiSettingsModel.h"
#include "HotplugModel.h"
#include "NvmeOverFabricsModel.h"
#include "ProcessStandardsModel.h"
#include "RaidModel.h"
#include "SkipSectorsModel.h"
#include "SkipSectorsSortFilterProxyModel.h"
#include "StringOptionsModel.h"
#include "SystemTerminationModel.h"
#include "WorkflowModel.h"
#include "XmlVersionModel.h"

namespace orvik {
class ImagePreferences;
}

namespace orvik::image_configuration {

// Every editing model of the document's sections, held by value for the whole
// run and bound to one document at a time. Members are declared, bound and
// refreshed in one order, the order the pages rely on: a model bound later may
// read what an earlier one shows. A new model is added here once, as a member
// and in `bind` and `notifyAll`; the controller publishes it to QML.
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
    preferences::WorkflowModel workflow;
    preferences::FingerprintModel fingerprint;
    preferences::CdEjectModel cdEject;
    preferences::SystemTerminationModel systemShutdown;
    preferences::SystemTerminationModel systemRestart;
    preferences::RaidModel raid;
    preferences::HotplugModel hotplug;
    preferences::ExternalDeviceServiceModel externalDeviceService;
    preferences::FormatDiskModel formatDisk;
    preferences::GuiSettingsModel guiSettings;
    preferences::ErasureModel erasure;
    preferences::StringOptionsModel layouts;
    preferences::StringOptionsModel locales;
    preferences::ProcessStandardsModel erasureStandards;
    preferences::ProcessStandardsModel verificationStandards;
    preferences::CustomFieldsModel customFields;
    preferences::DeviceEnrollmentDetectionModel deviceEnrollmentDetection;
    preferences::SkipSectorsModel skipSectorsSource;
    // QML's view of the skipped sectors; bound through its source.
    preferences::SkipSectorsSortFilterProxyModel skipSectors;
    preferences::NvmeOverFabricsModel nvmeOverFabrics;
};

} // namespace orvik::image_configuration
