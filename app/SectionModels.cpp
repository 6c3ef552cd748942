#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , network(&document.network)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
    , proxy(&document.proxy)
    , networkSecurity(&document.networkSecurity)
    , wireless(&document.wireless)
    , guiSettings(&document.settings.gui)
    , erasure(&document.erasure)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , erasureStandards(&document.erasureStandards)
    , verificationStandards(&document.verificationStandards)
    , customFields(&document.customFields)
    , skipSectorsSource(&document.skipSectors)
{
    skipSectors.setSourceModel(&skipSectorsSource);
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    network.bind(&document.network);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
    proxy.bind(&document.proxy);
    networkSecurity.bind(&document.networkSecurity);
    wireless.bind(&document.wireless);
    guiSettings.bind(&document.settings.gui);
    erasure.bind(&document.erasure);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    erasureStandards.bind(&document.erasureStandards);
    verificationStandards.bind(&document.verificationStandards);
    customFields.bind(&document.customFields);
    skipSectorsSource.bind(&document.skipSectors);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    network.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
    proxy.notifyAll();
    networkSecurity.notifyAll();
    wireless.notifyAll();
    guiSettings.notifyAll();
    erasure.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    erasureStandards.notifyAll();
    verificationStandards.notifyAll();
    customFields.notifyAll();
    skipSectorsSource.notifyAll();
}

} // namespace orvik::image_configuration
