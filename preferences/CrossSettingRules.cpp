/*
 * Keeps settings of different sections consistent: each rule reads a few fields of the document
 * and then clears, switches off or restricts others. applyAll runs every rule once on a freshly
 * read document. registerListeners hangs the rules on the fields they read, and each listener
 * builds a throwaway CrossSettingRules on the captured document. The follow methods group the
 * rules that a change of control type, process type or per-drive report affects. Rules change
 * fields through their setters, so once listeners exist, one rule's change can run further rules.
 */
#include "CrossSettingRules.h"

#include "ImagePreferences.h"
#include "XmlLists.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace orvik {

using namespace image_preferences;

namespace {

// The vendor's hosted management service drives its erasures itself, so a
// job specification cannot be chosen for it.
const std::string hostedManagementHost = "cloud.kelmora.example";

// The maximum number of erasures the product runs at the same time.
constexpr std::uint32_t simultaneousErasuresLimit = 256;
// The sectors at the start of a drive that a bootable report occupies.
constexpr std::uint64_t bootableReportSectors = 200;

// The standards whose offering decides whether the enforced-standard rule of the erasure section
// may be edited.
const std::set<std::string> &enforcedStandardIds()
{
    static const std::set<std::string> ids{"km_ssd"};
    return ids;
}

// Both of these must be offered before the fallback rule may be edited.
const std::set<std::string> &nistStandardIds()
{
    static const std::set<std::string> ids{"nist_clear", "nist_purge"};
    return ids;
}

// Whether every standard of `ids` is offered: they are counted in list order
// up to the first one that is switched off.
bool offersAll(const ProcessStandardList &list, const std::set<std::string> &ids)
{
    // Example: ids {nist_clear, nist_purge} with nist_clear on and nist_purge off ends at
    // nist_purge with offered 1, so the result is false; a standard absent from the list also
    // leaves the count short.
    std::size_t offered = 0;
    for (const ProcessStandardData &standard : list.standards) {
        if (ids.count(standard.id) == 0)
            continue;
        // Stopping at the first switched-off match means no later standard can make up the count.
        if (!standard.enabled.get())
            break;
        ++offered;
    }
    return offered == ids.size();
}

// Returns the first rule of that name, or null when the erasure section has none.
ErasureRule *findRule(ErasureData &erasure, const std::string &name)
{
    const auto rule = std::find_if(erasure.enforcedRules.begin(), erasure.enforcedRules.end(),
                                   [&name](const ErasureRule &candidate) { return candidate.ruleName == name; });
    return rule == erasure.enforcedRules.end() ? nullptr : &*rule;
}

// A rule the user may not edit is also switched off, so that it cannot stay
// in force unseen.
void allowEditing(ErasureData &erasure, const std::string &name, bool allowed)
{
    // A document without this rule is left unchanged.
    ErasureRule *rule = findRule(erasure, name);
    if (!rule)
        return;
    // Allowing editing never switches a rule back on; that stays the user's choice.
    if (!allowed)
        rule->enabled.set(false);
    rule->allowEditing.set(allowed);
}

void clearTermination(SystemTerminationData &termination)
{
    // Clears both triggers, after any erasure and after a successful one.
    termination.after_erasure.set(false);
    termination.after_successful_erasure.set(false);
}

} // namespace

// The order matters: restrictProcessTypes may reset the process type that later rules read, and
// limitPerDriveReport may clear the per-drive report before the rules that depend on it run.
void CrossSettingRules::applyAll()
{
    restrictProcessTypes();
    restrictControlTypes();
    limitPerDriveReport();
    limitConsoleMonitor();
    answerSidBlockDialogForConsole();
    limitAutomaticBackup();
    limitHotplug();
    limitExternalDeviceService();
    allowEnforcedStandardRule();
    allowFallbackNistRule();
    limitFailOnRemappedSectors();
    limitSimultaneousErasures();
    hideLogicalDisks();
    limitPerDriveCustomFields();
    limitMandatoryCustomFields();
    limitShutdownAndRestart();
    limitHardwareTests();
    limitFingerprintLocation();
    limitVerification();
    // Sorting keeps the chosen standard chosen, so the verification minimum set just before still
    // fits.
    sortByName(m_document.erasureStandards);
    sortByName(m_document.verificationStandards);
    limitChromebookTests();
}

// Each lambda holds a reference to this document and builds a fresh rules object per call, so the
// document must stay at its address while the listeners live.
void CrossSettingRules::registerListeners()
{
    ImagePreferences &document = m_document;
    document.mc.hostname.addListener([&document] { CrossSettingRules(document).restrictControlTypes(); });
    document.erasure.remapped.value.addListener(
        [&document] { CrossSettingRules(document).limitFailOnRemappedSectors(); });
    document.bootableReport.enabled.addListener(
        [&document] { CrossSettingRules(document).limitFingerprintLocation(); });
    // Another chosen standard can bring another minimum verification percentage.
    document.erasureStandards.selected.addListener([&document] { CrossSettingRules(document).limitVerification(); });
    // Standards added to the list later bring no listener of their own.
    for (ProcessStandardData &standard : document.erasureStandards.standards) {
        // Switching one of these standards on or off decides whether its erasure rule may be
        // edited.
        if (enforcedStandardIds().count(standard.id))
            standard.enabled.addListener([&document] { CrossSettingRules(document).allowEnforcedStandardRule(); });
        if (nistStandardIds().count(standard.id))
            standard.enabled.addListener([&document] { CrossSettingRules(document).allowFallbackNistRule(); });
    }
    document.settings.gui.erasureConsole.controlType.addListener(
        [&document] { CrossSettingRules(document).followControlType(); });
    document.processType.addListener([&document] { CrossSettingRules(document).followProcessType(); });
    document.report.perDrive.addListener([&document] { CrossSettingRules(document).followPerDriveReport(); });
}

// A new control type can exclude workflows (a job specification), and it changes the per-drive
// report, the console monitor, the SID dialog and the termination switches.
void CrossSettingRules::followControlType()
{
    restrictProcessTypes();
    limitPerDriveReport();
    limitConsoleMonitor();
    answerSidBlockDialogForConsole();
    limitShutdownAndRestart();
}

void CrossSettingRules::followProcessType()
{
    restrictControlTypes();
    limitPerDriveReport();
    limitExternalDeviceService();
    limitAutomaticBackup();
    allowFallbackNistRule();
    limitShutdownAndRestart();
    limitHardwareTests();
    limitMandatoryCustomFields();
}

// With a per-drive report on, hardware tests go off entirely; the later rules only clear values
// while the report is off, so they are skipped.
void CrossSettingRules::followPerDriveReport()
{
    limitHotplug();
    limitExternalDeviceService();
    hideLogicalDisks();
    if (m_document.report.perDrive.get()) {
        m_document.hardwareTests.enabled.set(false);
        return;
    }
    disableNonAutomaticTestsForWorkflow();
    limitChromebookTests();
    limitPerDriveCustomFields();
}

void CrossSettingRules::restrictProcessTypes()
{
    std::set<ProcessType> restricted;
    // Documents below 3.5.0 cannot hold a workflow.
    if (m_document.header.lessThan(QStringLiteral("3.5.0")))
        restricted.insert(PRT_WORKFLOW);
    m_document.processTypeRestrictions.restrictedValues.set(restricted);

    const ProcessType type = m_document.processType.get();
    // A job specification cannot drive a workflow.
    const bool workflowUnderJobSpec =
        type == PRT_WORKFLOW && m_document.settings.gui.erasureConsole.controlType.get() == ECT_JOBSPEC;
    // Manual is never restricted, so it serves as the way out; for example, a workflow under a job
    // specification becomes manual.
    if (workflowUnderJobSpec || (restricted.count(type) && type != PRT_MANUAL))
        m_document.processType.set(PRT_MANUAL);
}

void CrossSettingRules::restrictControlTypes()
{
    ErasureConsoleData &console = m_document.settings.gui.erasureConsole;
    const XmlVersion &version = m_document.header;
    // Verifier documents below 4.6.0 cannot be driven by the management console.
    const bool oldVerifier = m_document.isVerifierVariant() && version.lessThan(QStringLiteral("4.6.0"));
    const ProcessType type = m_document.processType.get();

    std::set<ErasureControlType> restricted;
    if (oldVerifier)
        restricted.insert(ECT_MC);
    if (m_document.mc.hostname.get() == hostedManagementHost)
        restricted.insert(ECT_JOBSPEC);
    // From 4.0.0 on, job specifications are gone: a current one is moved to local before the value
    // is restricted.
    if (version.greaterThanOrEqual(QStringLiteral("4.0.0"))) {
        if (console.controlType.get() == ECT_JOBSPEC)
            console.controlType.set(ECT_LOCAL);
        restricted.insert(ECT_JOBSPEC);
    }
    if (version.lessThan(QStringLiteral("4.1.0"))) {
        if (console.controlType.get() == ECT_COMBINED)
            console.controlType.set(ECT_LOCAL);
        if (type == PRT_WORKFLOW) {
            restricted.insert(ECT_MC);
            // In old documents a workflow forces the local console even when local was not chosen.
            console.controlType.set(ECT_LOCAL);
        }
        restricted.insert(ECT_COMBINED);
    }
    switch (type) {
    case PRT_MANUAL:
        restricted.insert(ECT_COMBINED);
        break;
    case PRT_AUTO:
    case PRT_SEMI:
        restricted.insert(ECT_MC);
        restricted.insert(ECT_COMBINED);
        break;
    case PRT_WORKFLOW:
        restricted.insert(ECT_JOBSPEC);
        if (oldVerifier)
            restricted.insert(ECT_COMBINED);
        break;
    default:
        break;
    }
    console.restrictedValues.set(restricted);
    // Local is never restricted, so it is always a valid fallback. Example: header 4.0.5, process
    // PRT_AUTO, control ECT_MC gives {JOBSPEC, COMBINED, MC}, and MC falls back to local.
    if (restricted.count(console.controlType.get()))
        console.controlType.set(ECT_LOCAL);
}

void CrossSettingRules::limitPerDriveReport()
{
    const ProcessType type = m_document.processType.get();
    // Example: a manual process under ECT_MC is not per drive, so the report per drive is cleared
    // even with passthrough on.
    const bool perDriveProcess =
        type == PRT_WORKFLOW
        || (type == PRT_MANUAL && m_document.settings.gui.erasureConsole.controlType.get() != ECT_MC);
    if (!(m_document.raid.enablePassthrough && perDriveProcess))
        m_document.report.perDrive.set(false);
}

void CrossSettingRules::limitConsoleMonitor()
{
    if (m_document.settings.gui.erasureConsole.controlType.get() != ECT_LOCAL)
        m_document.settings.gui.mcMonitor.set(false);
}

void CrossSettingRules::answerSidBlockDialogForConsole()
{
    if (m_document.settings.gui.erasureConsole.controlType.get() != ECT_MC)
        return;
    SidBlockDialogData &dialog = m_document.settings.gui.sidBlockDialog;
    dialog.default_focus_on_proceed.set(false);
    dialog.timeout.enabled.set(true);
    // Dereferences the seconds range's default, so that range must define one.
    dialog.timeout.seconds.set(*SidBlockDialogTimeoutData::secondsRestrictions().defaultValue);
}

void CrossSettingRules::limitAutomaticBackup()
{
    if (m_document.processType.get() != PRT_MANUAL)
        m_document.report.autoBackup.set(false);
}

void CrossSettingRules::limitHotplug()
{
    if (!m_document.report.perDrive.get())
        m_document.hotplug.enabled.set(false);
}

void CrossSettingRules::limitExternalDeviceService()
{
    const bool networked = m_document.network.enabled.get() || m_document.wireless.enabled.get();
    // All three are needed: a per-drive report, the manual process, and either wired or wireless
    // network.
    if (!(m_document.report.perDrive.get() && m_document.processType.get() == PRT_MANUAL && networked))
        m_document.externalDeviceService.enabled.set(false);
}

void CrossSettingRules::allowEnforcedStandardRule()
{
    allowEditing(m_document.erasure, enforced_standard, offersAll(m_document.erasureStandards, enforcedStandardIds()));
}

void CrossSettingRules::allowFallbackNistRule()
{
    // A workflow never allows the fallback rule, whatever standards are offered.
    const bool allowed =
        m_document.processType.get() != PRT_WORKFLOW && offersAll(m_document.erasureStandards, nistStandardIds());
    allowEditing(m_document.erasure, fallback_nist_standard, allowed);
}

void CrossSettingRules::limitFailOnRemappedSectors()
{
    // Failing on remapped sectors makes no sense while the remapped check is off.
    if (!m_document.erasure.remapped.value.get())
        m_document.erasure.failOnRemappedSectors = false;
}

void CrossSettingRules::limitSimultaneousErasures()
{
    // Caps the user's maximum at the product's limit of 256.
    m_document.erasure.setMaxMaxSimultaneousErasures(simultaneousErasuresLimit);
}

void CrossSettingRules::hideLogicalDisks()
{
    if (m_document.report.perDrive.get())
        m_document.raid.showLogicalDisks.set(false);
}

void CrossSettingRules::limitPerDriveCustomFields()
{
    // While the report is per drive, fields may stay per drive; otherwise every field loses that
    // flag.
    if (m_document.report.perDrive.get())
        return;
    for (CustomField &field : m_document.customFields)
        field.perDrive.set(false);
}

void CrossSettingRules::limitMandatoryCustomFields()
{
    // Workflows cannot have mandatory custom fields, so each field loses that flag.
    if (m_document.processType.get() != PRT_WORKFLOW)
        return;
    for (CustomField &field : m_document.customFields)
        field.mandatory.set(false);
}

void CrossSettingRules::limitShutdownAndRestart()
{
    const ProcessType type = m_document.processType.get();
    // Under the management console, a workflow or the manual process nothing may shut down or
    // restart after erasures; automatic and semi-automatic processes under another console keep
    // the switches.
    if (m_document.settings.gui.erasureConsole.controlType.get() == ECT_MC || type == PRT_WORKFLOW
        || type == PRT_MANUAL) {
        clearTermination(m_document.systemShutdown);
        clearTermination(m_document.systemRestart);
    }
}

void CrossSettingRules::limitHardwareTests()
{
    if (m_document.report.perDrive.get())
        m_document.hardwareTests.enabled.set(false);
    else
        disableNonAutomaticTestsForWorkflow();
}

void CrossSettingRules::disableNonAutomaticTestsForWorkflow()
{
    if (m_document.processType.get() == PRT_WORKFLOW)
        m_document.hardwareTests.disableNonAutomaticTests();
}

void CrossSettingRules::limitChromebookTests()
{
    if (!m_document.report.perDrive.get())
        m_document.externalDeviceService.hardwareTests.enabled.set(false);
}

void CrossSettingRules::limitFingerprintLocation()
{
    // Example: with a bootable report on, the fingerprint may not start before sector 200, where
    // the report ends; with it off, any location from 0 is allowed.
    m_document.fingerprint.setMinLocation(m_document.bootableReport.enabled.get() ? bootableReportSectors : 0);
}

void CrossSettingRules::limitVerification()
{
    // The minimum comes from the chosen standard's id; see minimumVerificationPercentage.
    m_document.erasure.setMinVerification(m_document.minimumVerificationPercentage());
}

void CrossSettingRules::sortByName(ProcessStandardList &list)
{
    std::vector<ProcessStandardData> &standards = list.standards;
    // Taken before anything moves, so the choice can be found by address in the unsorted vector.
    const ProcessStandardData *chosen = list.selectedStandard();
    // Sorts indexes 0..n-1 instead of the elements, so each element keeps its address until it is
    // matched and moved.
    std::vector<std::size_t> order(standards.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so that standards of equal name keep their order and the
    // choice cannot move to another standard of the same name.
    std::stable_sort(order.begin(), order.end(), [&standards](std::size_t left, std::size_t right) {
        return standards[left].displayName < standards[right].displayName;
    });

    std::optional<unsigned char> selection;
    std::vector<ProcessStandardData> sorted;
    sorted.reserve(standards.size());
    for (std::size_t position = 0; position < order.size(); ++position) {
        // Example: names [C, A, B] with C chosen give order [1, 2, 0]; C lands at position 2, so
        // the selection becomes selectionAt(2).
        if (chosen == &standards[order[position]])
            selection = selectionAt(position);
        // The old vector keeps only moved-from elements and is replaced at once.
        sorted.push_back(std::move(standards[order[position]]));
    }
    standards = std::move(sorted);
    // Passing through empty means the final set always stores a different value than the list
    // holds; with no chosen standard, the list ends with none.
    list.selected.set(std::nullopt);
    list.selected.set(selection);
}

} // namespace orvik
