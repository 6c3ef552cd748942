#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , workflow(&document.workflow)
    , fingerprint(&document.fingerprint)
    , cdEject(&document.cdEject)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
    , raid(&document.raid)
    , hotplug(&document.hotplug)
    , externalDeviceService(&document.externalDeviceService)
    , formatDisk(&document.formatDisk)
    , guiSettings(&document.settings.gui)
    , erasure(&document.erasure)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , erasureStandards(&document.erasureStandards)
    , verificationStandards(&document.verificationStandards)
    , customFields(&document.customFields)
    , deviceEnrollmentDetection(&document.deviceEnrollmentDetection)
    , skipSectorsSource(&document.skipSectors)
    , nvmeOverFabrics(&document.nvmeOverFabrics)
{
    skipSectors.setSourceModel(&skipSectorsSource);
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    workflow.bind(&document.workflow);
    fingerprint.bind(&document.fingerprint);
    cdEject.bind(&document.cdEject);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
    raid.bind(&document.raid);
    hotplug.bind(&document.hotplug);
    externalDeviceService.bind(&document.externalDeviceService);
    formatDisk.bind(&document.formatDisk);
    guiSettings.bind(&document.settings.gui);
    erasure.bind(&document.erasure);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    erasureStandards.bind(&document.erasureStandards);
    verificationStandards.bind(&document.verificationStandards);
    customFields.bind(&document.customFields);
    deviceEnrollmentDetection.bind(&document.deviceEnrollmentDetection);
    skipSectorsSource.bind(&document.skipSectors);
    nvmeOverFabrics.bind(&document.nvmeOverFabrics);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    workflow.notifyAll();
    fingerprint.notifyAll();
    cdEject.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
    raid.notifyAll();
    hotplug.notifyAll();
    externalDeviceService.notifyAll();
    formatDisk.notifyAll();
    guiSettings.notifyAll();
    erasure.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    erasureStandards.notifyAll();
    verificationStandards.notifyAll();
    customFields.notifyAll();
    deviceEnrollmentDetection.notifyAll();
    skipSectorsSource.notifyAll();
    nvmeOverFabrics.notifyAll();
}

} // namespace orvik::image_configuration
