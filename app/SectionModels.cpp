#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , hdwTests(&document.hardwareTests)
    , network(&document.network)
    , workflow(&document.workflow)
    , customer(&document.customerData)
    , bootableReport(&document.bootableReport.enabled)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
    , spinDownIdleDisk(&document.spinDownIdleDisk.enabled)
    , externalDeviceService(&document.externalDeviceService)
    , proxy(&document.proxy)
    , mc(&document.mc)
    , networkSecurity(&document.networkSecurity)
    , networkShare(&document.networkShare)
    , wireless(&document.wireless)
    , report(&document.report)
    , guiSettings(&document.settings.gui)
    , erasure(&document.erasure)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , timezones(&document.report.utcOffset)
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
    hdwTests.bind(&document.hardwareTests);
    network.bind(&document.network);
    workflow.bind(&document.workflow);
    customer.bind(&document.customerData);
    bootableReport.bind(&document.bootableReport.enabled);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
    spinDownIdleDisk.bind(&document.spinDownIdleDisk.enabled);
    externalDeviceService.bind(&document.externalDeviceService);
    proxy.bind(&document.proxy);
    mc.bind(&document.mc);
    networkSecurity.bind(&document.networkSecurity);
    networkShare.bind(&document.networkShare);
    wireless.bind(&document.wireless);
    report.bind(&document.report);
    guiSettings.bind(&document.settings.gui);
    erasure.bind(&document.erasure);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    timezones.bind(&document.report.utcOffset);
    erasureStandards.bind(&document.erasureStandards);
    verificationStandards.bind(&document.verificationStandards);
    customFields.bind(&document.customFields);
    skipSectorsSource.bind(&document.skipSectors);
    vncRemote.bind(&document.vncRemote);
}

void SectionModels::notifyAll()
{
    version.notifyAll();
    hdwTests.notifyAll();
    network.notifyAll();
    workflow.notifyAll();
    customer.notifyAll();
    bootableReport.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
    spinDownIdleDisk.notifyAll();
    externalDeviceService.notifyAll();
    proxy.notifyAll();
    mc.notifyAll();
    networkSecurity.notifyAll();
    networkShare.notifyAll();
    wireless.notifyAll();
    report.notifyAll();
    guiSettings.notifyAll();
    erasure.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    timezones.notifyAll();
    erasureStandards.notifyAll();
    verificationStandards.notifyAll();
    customFields.notifyAll();
    skipSectorsSource.notifyAll();
    vncRemote.notifyAll();
}

} // namespace orvik::image_configuration
