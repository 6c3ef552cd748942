#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , workflow(&document.workflow)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
    , mc(&document.mc)
    , networkShare(&document.networkShare)
    , guiSettings(&document.settings.gui)
    , erasure(&document.erasure)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , erasureStandards(&document.erasureStandards)
    , verificationStandards(&document.verificationStandards)
    , customFields(&document.customFields)
    , skipSectorsSource(&document.skipSectors)
    , vncRemote(&document.vncRemote)
{
    skipSectors.setSourceModel(&skipSectorsSource);
}

void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    workflow.bind(&document.workflow);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
    mc.bind(&document.mc);
    networkShare.bind(&document.networkShare);
    guiSettings.bind(&document.settings.gui);
    erasure.bind(&document.erasure);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    erasureStandards.bind(&document.erasureStandards);
    verificationStandards.bind(&document.verificationStandards);
    customFields.bind(&document.customFields);
    skipSectorsSource.bind(&document.skipSectors);
    vncRemote.bind(&document.vncRemote);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    workflow.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
    mc.notifyAll();
    networkShare.notifyAll();
    guiSettings.notifyAll();
    erasure.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    erasureStandards.notifyAll();
    verificationStandards.notifyAll();
    customFields.notifyAll();
    skipSectorsSource.notifyAll();
    vncRemote.notifyAll();
}

} // namespace orvik::image_configuration
