#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , mc(&document.mc)
    , networkShare(&document.networkShare)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , vncRemote(&document.vncRemote)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    mc.bind(&document.mc);
    networkShare.bind(&document.networkShare);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    vncRemote.bind(&document.vncRemote);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    mc.notifyAll();
    networkShare.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    vncRemote.notifyAll();
}

} // namespace orvik::image_configuration
