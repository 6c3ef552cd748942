#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , network(&document.network)
    , proxy(&document.proxy)
    , networkSecurity(&document.networkSecurity)
    , wireless(&document.wireless)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
{
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    network.bind(&document.network);
    proxy.bind(&document.proxy);
    networkSecurity.bind(&document.networkSecurity);
    wireless.bind(&document.wireless);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    network.notifyAll();
    proxy.notifyAll();
    networkSecurity.notifyAll();
    wireless.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
}

} // namespace orvik::image_configuration
