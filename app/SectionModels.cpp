/*
 * Connects each editing model to its part of one ImagePreferences document. The constructor points
 * every model at a field of the given document, and bind repoints all of them at another document.
 * notifyAll makes each model re-emit, so the two steps are separate and a caller can repoint
 * everything before anything emits. Several models hold a single field inside a section rather
 * than the section itself, such as bootableReport.enabled, spinDownIdleDisk.enabled,
 * report.utcOffset and settings.gui.
 */
#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

SectionModels::SectionModels(ImagePreferences &document)
    : version(&document.header)
    , hdwTests(&document.hardwareTests)
    , network(&document.network)
    , workflow(&document.workflow)
    , customer(&document.customerData)
    , fingerprint(&document.fingerprint)
    , bootableReport(&document.bootableReport.enabled)
    , cdEject(&document.cdEject)
    , systemShutdown(&document.systemShutdown)
    , systemRestart(&document.systemRestart)
    , raid(&document.raid)
    , spinDownIdleDisk(&document.spinDownIdleDisk.enabled)
    , hotplug(&document.hotplug)
    , externalDeviceService(&document.externalDeviceService)
    , proxy(&document.proxy)
    , mc(&document.mc)
    , networkSecurity(&document.networkSecurity)
    , networkShare(&document.networkShare)
    , wireless(&document.wireless)
    , formatDisk(&document.formatDisk)
    , report(&document.report)
    , guiSettings(&document.settings.gui)
    , erasure(&document.erasure)
    , layouts(&document.keyboardLayouts)
    , locales(&document.locales)
    , timezones(&document.report.utcOffset)
    , erasureStandards(&document.erasureStandards)
    , verificationStandards(&document.verificationStandards)
    , customFields(&document.customFields)
    , deviceEnrollmentDetection(&document.deviceEnrollmentDetection)
    , skipSectorsSource(&document.skipSectors)
    , vncRemote(&document.vncRemote)
    , nvmeOverFabrics(&document.nvmeOverFabrics)
{
    // The proxy is never bound to the document; it views whatever skipSectorsSource holds, and
    // that member is declared ahead of skipSectors, so it already exists here.
    skipSectors.setSourceModel(&skipSectorsSource);
}

// Mirrors the constructor's list field for field; a model missing here would keep pointing into
// the previous document after a swap.
void SectionModels::bind(ImagePreferences &document)
{
    version.bind(&document.header);
    hdwTests.bind(&document.hardwareTests);
    network.bind(&document.network);
    workflow.bind(&document.workflow);
    customer.bind(&document.customerData);
    fingerprint.bind(&document.fingerprint);
    bootableReport.bind(&document.bootableReport.enabled);
    cdEject.bind(&document.cdEject);
    systemShutdown.bind(&document.systemShutdown);
    systemRestart.bind(&document.systemRestart);
    raid.bind(&document.raid);
    spinDownIdleDisk.bind(&document.spinDownIdleDisk.enabled);
    hotplug.bind(&document.hotplug);
    externalDeviceService.bind(&document.externalDeviceService);
    proxy.bind(&document.proxy);
    mc.bind(&document.mc);
    networkSecurity.bind(&document.networkSecurity);
    networkShare.bind(&document.networkShare);
    wireless.bind(&document.wireless);
    formatDisk.bind(&document.formatDisk);
    report.bind(&document.report);
    guiSettings.bind(&document.settings.gui);
    erasure.bind(&document.erasure);
    layouts.bind(&document.keyboardLayouts);
    locales.bind(&document.locales);
    // timezones edits only report.utcOffset, a field inside the section the report model is bound
    // to.
    timezones.bind(&document.report.utcOffset);
    erasureStandards.bind(&document.erasureStandards);
    verificationStandards.bind(&document.verificationStandards);
    customFields.bind(&document.customFields);
    deviceEnrollmentDetection.bind(&document.deviceEnrollmentDetection);
    // Rebinding the source is enough for the skipped-sectors view, since the proxy sits on it.
    skipSectorsSource.bind(&document.skipSectors);
    vncRemote.bind(&document.vncRemote);
    nvmeOverFabrics.bind(&document.nvmeOverFabrics);
}

// Same members in the same order as bind, so each model emits only after all of them point at the
// current document.
void SectionModels::notifyAll()
{
    version.notifyAll();
    hdwTests.notifyAll();
    network.notifyAll();
    workflow.notifyAll();
    customer.notifyAll();
    fingerprint.notifyAll();
    bootableReport.notifyAll();
    cdEject.notifyAll();
    systemShutdown.notifyAll();
    systemRestart.notifyAll();
    raid.notifyAll();
    spinDownIdleDisk.notifyAll();
    hotplug.notifyAll();
    externalDeviceService.notifyAll();
    proxy.notifyAll();
    mc.notifyAll();
    networkSecurity.notifyAll();
    networkShare.notifyAll();
    wireless.notifyAll();
    formatDisk.notifyAll();
    report.notifyAll();
    guiSettings.notifyAll();
    erasure.notifyAll();
    layouts.notifyAll();
    locales.notifyAll();
    timezones.notifyAll();
    erasureStandards.notifyAll();
    verificationStandards.notifyAll();
    customFields.notifyAll();
    deviceEnrollmentDetection.notifyAll();
    // skipSectors has no entry of its own; the proxy is fed by this source model.
    skipSectorsSource.notifyAll();
    vncRemote.notifyAll();
    nvmeOverFabrics.notifyAll();
}

} // namespace orvik::image_configuration
