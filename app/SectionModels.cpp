#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
    , guiSettings(&document.settings.gui)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , customFields(&document.customFields)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
    guiSettings.bind(&document.settings.gui);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    customFields.bind(&document.customFields);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
    guiSettings.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    customFields.notifyAll();
}

} // namespace orvik::image_configuration
