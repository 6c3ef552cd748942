/*
 * Declares the QML face of the erasure section. Most properties read straight from the data; the
 * limit properties and five ThresholdBoolModel sub-objects are exposed as constant pointers. The
 * two enforced rules are read and written by name through private helpers over m_ruleIndex, and a
 * missing rule reads false. Limits come from the data's restriction objects. minVerification and
 * maxMaxSimultaneousErasures have change signals; minMaxSimultaneousErasures and maxVerification
 * are CONSTANT. pendingSettings marks the span in notifyAll during which limits and values are
 * re-announced.
 */
#pragma once

#include "ErasureData.h"
#include "ModelBase.h"
#include "ThresholdBoolModel.h"

#include <QObject>

#include <map>
#include <string>

namespace orvik::image_configuration::preferences {

// How drives are erased and when an erasure counts as failed: the Security
// page's options and the verification share.
class ErasureModel : public QObject, public ModelBase<image_preferences::ErasureData>
{
    Q_OBJECT
    Q_PROPERTY(
        unsigned driveSelfTestType READ driveSelfTestType WRITE setDriveSelfTestType NOTIFY driveSelfTestTypeChanged)
    Q_PROPERTY(bool removeHiddenAreas READ removeHiddenAreas WRITE setRemoveHiddenAreas NOTIFY removeHiddenAreasChanged)
    Q_PROPERTY(bool preserveRecoveryPartition READ preserveRecoveryPartition WRITE setPreserveRecoveryPartition NOTIFY
                   preserveRecoveryPartitionChanged)
    Q_PROPERTY(bool storeErasureProgress READ storeErasureProgress WRITE setStoreErasureProgress NOTIFY
                   storeErasureProgressChanged)
    Q_PROPERTY(ActionIfNotPossible actionIfNotPossible READ actionIfNotPossible WRITE setActionIfNotPossible NOTIFY
                   actionIfNotPossibleChanged)
    Q_PROPERTY(bool failOnRemappedSectors READ failOnRemappedSectors WRITE setFailOnRemappedSectors NOTIFY
                   failOnRemappedSectorsChanged)
    Q_PROPERTY(bool failOnFailedSelfTest READ failOnFailedSelfTest WRITE setFailOnFailedSelfTest NOTIFY
                   failOnFailedSelfTestChanged)
    Q_PROPERTY(bool enforcedStandardRule READ enforcedStandardRule WRITE setEnforcedStandardRule NOTIFY
                   enforcedStandardRuleChanged)
    Q_PROPERTY(bool allowEnforcedStandardRuleEditing READ allowEnforcedStandardRuleEditing NOTIFY
                   allowEnforcedStandardRuleEditingChanged)
    Q_PROPERTY(bool fallbackNistStandardRule READ fallbackNistStandardRule WRITE setFallbackNistStandardRule NOTIFY
                   fallbackNistStandardRuleChanged)
    Q_PROPERTY(bool allowFallbackNistStandardRuleEditing READ allowFallbackNistStandardRuleEditing NOTIFY
                   allowFallbackNistStandardRuleEditingChanged)
    Q_PROPERTY(bool useWriteSame READ useWriteSame WRITE setUseWriteSame NOTIFY useWriteSameChanged)
    Q_PROPERTY(unsigned maxSimultaneousErasures READ maxSimultaneousErasures WRITE setMaxSimultaneousErasures RESET
                   resetMaxSimultaneousErasures NOTIFY maxSimultaneousErasuresChanged)
    Q_PROPERTY(unsigned verification READ verification WRITE setVerification RESET resetVerification NOTIFY
                   verificationChanged)
    Q_PROPERTY(unsigned minMaxSimultaneousErasures READ minMaxSimultaneousErasures CONSTANT)
    Q_PROPERTY(
        unsigned maxMaxSimultaneousErasures READ maxMaxSimultaneousErasures NOTIFY maxMaxSimultaneousErasuresChanged)
    Q_PROPERTY(unsigned minVerification READ minVerification NOTIFY minVerificationChanged)
    Q_PROPERTY(unsigned maxVerification READ maxVerification CONSTANT)
    Q_PROPERTY(bool pendingSettings READ pendingSettings NOTIFY pendingSettingsChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::ThresholdBoolModel *remapped READ remapped CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ThresholdBoolModel *failOnErasureErrors READ failOnErasureErrors
                   CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::ThresholdBoolModel *failOnReadErrors READ failOnReadErrors CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ThresholdBoolModel *failOnLowErasureSpeed READ
                   failOnLowErasureSpeed CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ThresholdBoolModel *failOnTimeout READ failOnTimeout CONSTANT)

public:
    // QML passes 0 or 1; the text stored in the data is found from these values through the table
    // in ErasureModel.cpp.
    enum ActionIfNotPossible { Interrupt = 0, Fail = 1 };
    Q_ENUM(ActionIfNotPossible)

    explicit ErasureModel(image_preferences::ErasureData *data);

    // Reads the type from the section's nested driveSelfTest part.
    unsigned driveSelfTestType() const { return m_data->driveSelfTest.type; }
    // -1 (all bits set) is what a combo box without a choice sends: ignored.
    void setDriveSelfTestType(unsigned type);
    bool removeHiddenAreas() const { return m_data->removeHiddenAreas; }
    void setRemoveHiddenAreas(bool on);
    bool preserveRecoveryPartition() const { return m_data->preserveRecoveryPartition; }
    void setPreserveRecoveryPartition(bool on);
    bool storeErasureProgress() const { return m_data->storeErasureProgress; }
    void setStoreErasureProgress(bool on);
    // A text the table does not know reads as Interrupt and is kept until the
    // user chooses.
    ActionIfNotPossible actionIfNotPossible() const;
    // Stores the table text for the action; equal text emits nothing.
    void setActionIfNotPossible(ActionIfNotPossible action);
    bool failOnRemappedSectors() const { return m_data->failOnRemappedSectors; }
    void setFailOnRemappedSectors(bool on);
    bool failOnFailedSelfTest() const { return m_data->failOnFailedSelfTest; }
    void setFailOnFailedSelfTest(bool on);
    // A rule the document lacks reads false and ignores writes.
    bool enforcedStandardRule() const { return ruleEnabled(image_preferences::enforced_standard); }
    // Emits nothing itself; enforcedStandardRuleChanged comes from the constructor's watch on the
    // rule's enabled field.
    void setEnforcedStandardRule(bool on) { setRuleEnabled(image_preferences::enforced_standard, on); }
    // Read-only to QML; no setter exists for the editing permission.
    bool allowEnforcedStandardRuleEditing() const { return ruleEditable(image_preferences::enforced_standard); }
    bool fallbackNistStandardRule() const { return ruleEnabled(image_preferences::fallback_nist_standard); }
    void setFallbackNistStandardRule(bool on) { setRuleEnabled(image_preferences::fallback_nist_standard, on); }
    bool allowFallbackNistStandardRuleEditing() const
    {
        return ruleEditable(image_preferences::fallback_nist_standard);
    }
    bool useWriteSame() const { return m_data->useWriteSame; }
    // Its signal has no argument, so QML re-reads useWriteSame when notified.
    void setUseWriteSame(bool on);

    // Stored as given: the sliders offer only numbers within the limits.
    unsigned maxSimultaneousErasures() const { return m_data->maxSimultaneousErasures; }
    void setMaxSimultaneousErasures(unsigned count);
    // QML calls this when the property is assigned undefined. It changes nothing and re-announces
    // the stored count, so bound controls return to it.
    void resetMaxSimultaneousErasures() { emit maxSimultaneousErasuresChanged(maxSimultaneousErasures()); }
    unsigned verification() const { return m_data->verification; }
    void setVerification(unsigned percent);
    // Same as resetMaxSimultaneousErasures, for the verification share.
    void resetVerification() { emit verificationChanged(verification()); }

    // Each limit getter asks the data's restriction object on every call.
    unsigned minMaxSimultaneousErasures() const { return m_data->maxSimultaneousErasuresRestrictions().minimum; }
    unsigned maxMaxSimultaneousErasures() const { return m_data->maxSimultaneousErasuresRestrictions().maximum; }
    // Re-announced by followMinVerification after the data's minimum field changes, and by
    // notifyAll.
    unsigned minVerification() const { return m_data->verificationRestrictions().minimum; }
    unsigned maxVerification() const { return m_data->verificationRestrictions().maximum; }
    // True only between the two setPendingSettings calls in notifyAll.
    bool pendingSettings() const { return m_pendingSettings; }

    // Each returns the address of a member. The member lives as long as this model and bind
    // rebinds it in place, which lets the property be CONSTANT.
    ThresholdBoolModel *remapped() { return &m_remapped; }
    ThresholdBoolModel *failOnErasureErrors() { return &m_failOnErasureErrors; }
    ThresholdBoolModel *failOnReadErrors() { return &m_failOnReadErrors; }
    ThresholdBoolModel *failOnLowErasureSpeed() { return &m_failOnLowErasureSpeed; }
    ThresholdBoolModel *failOnTimeout() { return &m_failOnTimeout; }

    // Rebuilds the rule index and moves every sub-model along with the base.
    void bind(image_preferences::ErasureData *newData) override;
    // Limits go out before values, bracketed by pendingSettings, so that a
    // slider clamping to a stale range writes nothing back.
    void notifyAll() override;

signals:
    void driveSelfTestTypeChanged(unsigned type);
    void removeHiddenAreasChanged(bool on);
    void preserveRecoveryPartitionChanged(bool on);
    void storeErasureProgressChanged(bool on);
    void actionIfNotPossibleChanged(ActionIfNotPossible action);
    void failOnRemappedSectorsChanged(bool on);
    void failOnFailedSelfTestChanged(bool on);
    // Emitted by the rule watches and by notifyAll, not by the setters.
    void enforcedStandardRuleChanged(bool on);
    void fallbackNistStandardRuleChanged(bool on);
    void allowEnforcedStandardRuleEditingChanged(bool allowed);
    void allowFallbackNistStandardRuleEditingChanged(bool allowed);
    void useWriteSameChanged();
    void maxMaxSimultaneousErasuresChanged(unsigned limit);
    void maxSimultaneousErasuresChanged(unsigned count);
    void minVerificationChanged(unsigned percent);
    void verificationChanged(unsigned percent);
    void pendingSettingsChanged(bool pending);
    void dummySignal();

private:
    // Returns nullptr when the name is not indexed or its stored position lies past the list's
    // end.
    image_preferences::ErasureRule *rule(const std::string &name) const;
    bool ruleEnabled(const std::string &name) const;
    bool ruleEditable(const std::string &name) const;
    void setRuleEnabled(const std::string &name, bool on);
    // Rebuilds m_ruleIndex from the current data's rule list.
    void indexRules();
    void followMinVerification();
    void setPendingSettings(bool pending);

    // The first rule of each name, by position in the section's list.
    std::map<std::string, std::size_t> m_ruleIndex;
    // Each wraps one threshold field of the section; bind and notifyAll forward to all five.
    ThresholdBoolModel m_remapped;
    ThresholdBoolModel m_failOnErasureErrors;
    ThresholdBoolModel m_failOnReadErrors;
    ThresholdBoolModel m_failOnLowErasureSpeed;
    ThresholdBoolModel m_failOnTimeout;
    bool m_pendingSettings = false;
    // Returned by the rule accessors when the named rule is missing, so a watch still has a field
    // to hold.
    Property<bool, bool> m_absentRuleField;
};

} // namespace orvik::image_configuration::preferences
