/*
 * Keeps one editing model for each document section, built against one document and later pointed
 * at another or told to re-emit. The constructor gives each model a pointer to its section. bind
 * and notifyAll both walk the single list in forEachModel, which pairs each model with a lambda
 * that finds that model's section in any document. Models are therefore bound and refreshed in the
 * same fixed order. The skip-sectors proxy is outside that list and follows its source model.
 */
#include "SectionModels.h"

#include "ImagePreferences.h"

namespace orvik::image_configuration {

// Members are initialised in the order the header declares them, whatever order this list uses, so
// this list mirrors that order. Each model gets the address of a part of `document` and keeps
// using it until bind points it at another document.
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
    // Set only here. bind never touches the proxy, because it reads through skipSectorsSource,
    // which bind does point at the new document.
    skipSectors.setSourceModel(&skipSectorsSource);
}

// The one list of the models with the section each shows, in the order they
// are bound and refreshed: a model bound later may read what an earlier one
// shows.
template <typename Visit>
void SectionModels::forEachModel(Visit &&visit)
{
    // Each lambda takes its document as an argument instead of capturing one. This lets bind pass
    // the new document, while notifyAll ignores the lambda.
    visit(version, [](ImagePreferences &d) { return &d.header; });
    visit(hdwTests, [](ImagePreferences &d) { return &d.hardwareTests; });
    visit(network, [](ImagePreferences &d) { return &d.network; });
    visit(workflow, [](ImagePreferences &d) { return &d.workflow; });
    visit(customer, [](ImagePreferences &d) { return &d.customerData; });
    visit(fingerprint, [](ImagePreferences &d) { return &d.fingerprint; });
    // Toggle models such as this one (and spinDownIdleDisk) point at the section's `enabled`
    // field, not at the whole section.
    visit(bootableReport, [](ImagePreferences &d) { return &d.bootableReport.enabled; });
    visit(cdEject, [](ImagePreferences &d) { return &d.cdEject; });
    visit(systemShutdown, [](ImagePreferences &d) { return &d.systemShutdown; });
    visit(systemRestart, [](ImagePreferences &d) { return &d.systemRestart; });
    visit(raid, [](ImagePreferences &d) { return &d.raid; });
    visit(spinDownIdleDisk, [](ImagePreferences &d) { return &d.spinDownIdleDisk.enabled; });
    visit(hotplug, [](ImagePreferences &d) { return &d.hotplug; });
    visit(externalDeviceService, [](ImagePreferences &d) { return &d.externalDeviceService; });
    visit(proxy, [](ImagePreferences &d) { return &d.proxy; });
    visit(mc, [](ImagePreferences &d) { return &d.mc; });
    visit(networkSecurity, [](ImagePreferences &d) { return &d.networkSecurity; });
    visit(networkShare, [](ImagePreferences &d) { return &d.networkShare; });
    visit(wireless, [](ImagePreferences &d) { return &d.wireless; });
    visit(formatDisk, [](ImagePreferences &d) { return &d.formatDisk; });
    visit(report, [](ImagePreferences &d) { return &d.report; });
    visit(guiSettings, [](ImagePreferences &d) { return &d.settings.gui; });
    visit(erasure, [](ImagePreferences &d) { return &d.erasure; });
    visit(layouts, [](ImagePreferences &d) { return &d.keyboardLayouts; });
    visit(locales, [](ImagePreferences &d) { return &d.locales; });
    // Points into the report section that `report` above also shows, and comes after it in the
    // list.
    visit(timezones, [](ImagePreferences &d) { return &d.report.utcOffset; });
    visit(erasureStandards, [](ImagePreferences &d) { return &d.erasureStandards; });
    visit(verificationStandards, [](ImagePreferences &d) { return &d.verificationStandards; });
    visit(customFields, [](ImagePreferences &d) { return &d.customFields; });
    visit(deviceEnrollmentDetection, [](ImagePreferences &d) { return &d.deviceEnrollmentDetection; });
    visit(skipSectorsSource, [](ImagePreferences &d) { return &d.skipSectors; });
    visit(vncRemote, [](ImagePreferences &d) { return &d.vncRemote; });
    visit(nvmeOverFabrics, [](ImagePreferences &d) { return &d.nvmeOverFabrics; });
}

void SectionModels::bind(ImagePreferences &document)
{
    // Each model receives the address of its part of the new document.
    forEachModel([&document](auto &model, auto sectionOf) { model.bind(sectionOf(document)); });
}

void SectionModels::notifyAll()
{
    // The section lambda is unused here, because re-emitting needs no document.
    forEachModel([](auto &model, auto) { model.notifyAll(); });
}

} // namespace orvik::image_configuration
