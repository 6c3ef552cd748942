#pragma once

namespace orvik {

class ImagePreferences;

namespace image_preferences {
struct ProcessStandardList;
}

// The rules that tie settings of different sections together: the process
// type, who controls the erasure, a report per drive and the chosen standard
// decide what other settings may hold. A parsed document applies all of them
// once and then hangs each on the fields it depends on, so that an edit made
// later (by an editing model) re-applies the rules it affects. An object is
// only a view on the document; listeners make a new one when they run.
class CrossSettingRules
{
public:
    explicit CrossSettingRules(ImagePreferences &document) : m_document(document) {}

    // Every rule once, in a fixed order. Runs before any listener exists, so
    // no rule triggers another here.
    void applyAll();
    // Listeners on the fields that trigger the rules, after the sections'
    // own listeners.
    void registerListeners();

private:
    // Which process types the user may not choose, and a way out of a
    // restricted one.
    void restrictProcessTypes();
    // Which erasure control types the user may not choose; a restricted one
    // falls back to the local console.
    void restrictControlTypes();
    // A report per drive needs passthrough of RAID members and a process that
    // handles drives one by one.
    void limitPerDriveReport();
    // Only the local console can be watched by the management console.
    void limitConsoleMonitor();
    // Under the management console nobody answers the SID-block dialog, so
    // it skips the question at once.
    void answerSidBlockDialogForConsole();
    void limitAutomaticBackup();
    void limitHotplug();
    void limitExternalDeviceService();
    // Each rule of the erasure section may be edited only while the
    // standards it names are offered.
    void allowEnforcedStandardRule();
    void allowFallbackNistRule();
    void limitFailOnRemappedSectors();
    void limitSimultaneousErasures();
    void hideLogicalDisks();
    void limitPerDriveCustomFields();
    void limitMandatoryCustomFields();
    void limitShutdownAndRestart();
    void limitHardwareTests();
    // Hardware tests that need an operator cannot run inside a workflow.
    void disableNonAutomaticTestsForWorkflow();
    void limitChromebookTests();
    void limitFingerprintLocation();
    void limitVerification();
    // Orders a standard list by name for the editor, keeping the chosen
    // standard chosen.
    static void sortByName(image_preferences::ProcessStandardList &list);

    // The per-drive switch in both directions.
    void followPerDriveReport();
    void followControlType();
    void followProcessType();

    ImagePreferences &m_document;
};

} // namespace orvik
