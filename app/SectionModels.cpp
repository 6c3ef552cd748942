#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , workflow(&document.workflow)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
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
    workflow.bind(&document.workflow);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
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
    workflow.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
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
