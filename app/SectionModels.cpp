#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , fingerprint(&document.fingerprint)
    , cdEject(&document.cdEject)
    , raid(&document.raid)
    , hotplug(&document.hotplug)
    , externalDeviceService(&document.externalDeviceService)
    , formatDisk(&document.formatDisk)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , deviceEnrollmentDetection(&document.deviceEnrollmentDetection)
    , nvmeOverFabrics(&document.nvmeOverFabrics)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    fingerprint.bind(&document.fingerprint);
    cdEject.bind(&document.cdEject);
    raid.bind(&document.raid);
    hotplug.bind(&document.hotplug);
    externalDeviceService.bind(&document.externalDeviceService);
    formatDisk.bind(&document.formatDisk);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    deviceEnrollmentDetection.bind(&document.deviceEnrollmentDetection);
    nvmeOverFabrics.bind(&document.nvmeOverFabrics);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    fingerprint.notifyAll();
    cdEject.notifyAll();
    raid.notifyAll();
    hotplug.notifyAll();
    externalDeviceService.notifyAll();
    formatDisk.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    deviceEnrollmentDetection.notifyAll();
    nvmeOverFabrics.notifyAll();
}

} // namespace orvik::image_configuration
