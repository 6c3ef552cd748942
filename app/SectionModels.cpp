#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , hdwTests(&document.hardwareTests)
    , externalDeviceService(&document.externalDeviceService)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    hdwTests.bind(&document.hardwareTests);
    externalDeviceService.bind(&document.externalDeviceService);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    hdwTests.notifyAll();
    externalDeviceService.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
}

} // namespace orvik::image_configuration
