/*
 * Binds the erasure section to QML: plain options, the action text, two named enforced rules, the
 * verification share with its limits, and five threshold sub-models. Rules are found by name
 * through m_ruleIndex, which indexRules builds from the section's rule list. Both the constructor
 * and bind rebuild the index before any rule watch is attached. Watches on minVerification and on
 * the two rules' fields re-emit their signals, and m_absentRuleField stands in for a missing rule.
 * bind moves the base and every sub-model to the new data, and notifyAll re-announces everything
 * in a fixed order.
 */
#include "ErasureModel.h"

#include "ModelSetters.h"

#include <array>
#include <utility>

namespace orvik::image_configuration::preferences {

namespace {

using image_preferences::ErasureData;
using image_preferences::ErasureRule;

// Pairs each enum value with the exact text kept in the data; reading and writing both search this
// table.
const std::array<std::pair<ErasureModel::ActionIfNotPossible, const char *>, 2> actionTexts{
    {{ErasureModel::Interrupt, "interrupt"}, {ErasureModel::Fail, "fail"}}};

// Holds pointers to the two name constants, so indexRules compares against them without copying.
const std::array<const std::string *, 2> ruleNames{&image_preferences::enforced_standard,
                                                   &image_preferences::fallback_nist_standard};

} // namespace

// Each threshold sub-model starts with a pointer to its own field inside the same data.
ErasureModel::ErasureModel(ErasureData *data)
    : ModelBase(data)
    , m_remapped(&data->remapped)
    , m_failOnErasureErrors(&data->failOnErasureErrors)
    , m_failOnReadErrors(&data->failOnReadErrors)
    , m_failOnLowErasureSpeed(&data->failOnLowErasureSpeed)
    , m_failOnTimeout(&data->failOnTimeout)
{
    // Must run before the rule watches below, because their accessors look rules up through the
    // index.
    indexRules();
    watch(&ErasureData::minVerification, [this] { followMinVerification(); });
    // A document without a rule has nothing to watch; the stand-in never changes.
    const auto ruleField = [this](const std::string &name, Property<bool, bool> ErasureRule::*field) {
        // The accessor looks the rule up on each call, so it finds the rule's current position
        // after indexRules reruns. The name reference it holds points at the namespace constants
        // passed in below.
        return [this, &name, field](ErasureData &) -> Property<bool, bool> & {
            ErasureRule *found = rule(name);
            return found ? found->*field : m_absentRuleField;
        };
    };
    watch(ruleField(image_preferences::enforced_standard, &ErasureRule::enabled),
          [this] { emit enforcedStandardRuleChanged(enforcedStandardRule()); });
    watch(ruleField(image_preferences::enforced_standard, &ErasureRule::allowEditing),
          [this] { emit allowEnforcedStandardRuleEditingChanged(allowEnforcedStandardRuleEditing()); });
    watch(ruleField(image_preferences::fallback_nist_standard, &ErasureRule::enabled),
          [this] { emit fallbackNistStandardRuleChanged(fallbackNistStandardRule()); });
    watch(ruleField(image_preferences::fallback_nist_standard, &ErasureRule::allowEditing),
          [this] { emit allowFallbackNistStandardRuleEditingChanged(allowFallbackNistStandardRuleEditing()); });
}

void ErasureModel::setDriveSelfTestType(unsigned type)
{
    // static_cast<unsigned>(-1) is the largest unsigned value, 4294967295 with a 32-bit unsigned.
    if (type == static_cast<unsigned>(-1))
        return;
    setPlain(m_data->driveSelfTest.type, type, this, &ErasureModel::driveSelfTestTypeChanged);
}

void ErasureModel::setRemoveHiddenAreas(bool on)
{
    setPlain(m_data->removeHiddenAreas, on, this, &ErasureModel::removeHiddenAreasChanged);
}

void ErasureModel::setPreserveRecoveryPartition(bool on)
{
    setPlain(m_data->preserveRecoveryPartition, on, this, &ErasureModel::preserveRecoveryPartitionChanged);
}

void ErasureModel::setStoreErasureProgress(bool on)
{
    setPlain(m_data->storeErasureProgress, on, this, &ErasureModel::storeErasureProgressChanged);
}

ErasureModel::ActionIfNotPossible ErasureModel::actionIfNotPossible() const
{
    for (const auto &[action, text] : actionTexts) {
        // Compares the stored text with each table entry; for example, the stored text "fail"
        // returns Fail.
        if (m_data->actionIfNotPossible == text)
            return action;
    }
    return Interrupt;
}

void ErasureModel::setActionIfNotPossible(ActionIfNotPossible action)
{
    // An action missing from the table leaves text empty. Empty text is then stored, and it reads
    // back as Interrupt.
    std::string text;
    for (const auto &[known, knownText] : actionTexts) {
        if (known == action)
            text = knownText;
    }
    // Equal text returns before the write, so the signal fires only on a real change.
    if (text == m_data->actionIfNotPossible)
        return;
    m_data->actionIfNotPossible = text;
    emit actionIfNotPossibleChanged(action);
}

void ErasureModel::setFailOnRemappedSectors(bool on)
{
    setPlain(m_data->failOnRemappedSectors, on, this, &ErasureModel::failOnRemappedSectorsChanged);
}

void ErasureModel::setFailOnFailedSelfTest(bool on)
{
    setPlain(m_data->failOnFailedSelfTest, on, this, &ErasureModel::failOnFailedSelfTestChanged);
}

void ErasureModel::setUseWriteSame(bool on)
{
    // Handled without setPlain and announced by a signal with no argument; an equal value emits
    // nothing.
    if (m_data->useWriteSame == on)
        return;
    m_data->useWriteSame = on;
    emit useWriteSameChanged();
}

void ErasureModel::setMaxSimultaneousErasures(unsigned count)
{
    setPlain(m_data->maxSimultaneousErasures, count, this, &ErasureModel::maxSimultaneousErasuresChanged);
}

void ErasureModel::setVerification(unsigned percent)
{
    setPlain(m_data->verification, percent, this, &ErasureModel::verificationChanged);
}

ErasureRule *ErasureModel::rule(const std::string &name) const
{
    const auto found = m_ruleIndex.find(name);
    // A name missing from the index, or a stored position at or past the list's end, yields
    // nullptr instead of a stale element.
    if (found == m_ruleIndex.end() || found->second >= m_data->enforcedRules.size())
        return nullptr;
    return &m_data->enforcedRules[found->second];
}

bool ErasureModel::ruleEnabled(const std::string &name) const
{
    const ErasureRule *found = rule(name);
    return found && found->enabled.get();
}

bool ErasureModel::ruleEditable(const std::string &name) const
{
    const ErasureRule *found = rule(name);
    return found && found->allowEditing.get();
}

void ErasureModel::setRuleEnabled(const std::string &name, bool on)
{
    if (ErasureRule *found = rule(name))
        writeThrough(found->enabled, on);
}

void ErasureModel::indexRules()
{
    // Cleared first so that a rule absent from the current data keeps no position from earlier
    // data.
    m_ruleIndex.clear();
    for (const std::string *name : ruleNames) {
        for (std::size_t position = 0; position < m_data->enforcedRules.size(); ++position) {
            if (m_data->enforcedRules[position].ruleName == *name)
                m_ruleIndex.emplace(*name, position);
        }
    }
}

// The document's rules raise the minimum when a stricter standard is chosen; the
// share shown must follow before the new limit is announced.
void ErasureModel::followMinVerification()
{
    // The range is fetched again on each change, so the clamp and the announced minimum both use
    // the limit the data now gives.
    const auto range = m_data->verificationRestrictions();
    const std::uint32_t clamped = range.clamp(m_data->verification);
    // Only a share that actually moved is stored and announced. For example, a share of 10 clamped
    // to a minimum of 25 becomes 25.
    if (clamped != m_data->verification) {
        m_data->verification = clamped;
        emit verificationChanged(clamped);
    }
    emit minVerificationChanged(range.minimum);
}

void ErasureModel::setPendingSettings(bool pending)
{
    // Emits on every call, even when the value is unchanged, so both edges of notifyAll's bracket
    // reach listeners.
    m_pendingSettings = pending;
    emit pendingSettingsChanged(pending);
}

void ErasureModel::bind(ErasureData *newData)
{
    // The rule listeners that ModelBase::bind hangs on find the new rules
    // through the index.
    m_data = newData;
    indexRules();
    ModelBase::bind(newData);
    // Each threshold sub-model keeps its own pointer into the section. Each must be rebound here,
    // or it would go on editing the old data.
    m_remapped.bind(&newData->remapped);
    m_failOnErasureErrors.bind(&newData->failOnErasureErrors);
    m_failOnReadErrors.bind(&newData->failOnReadErrors);
    m_failOnLowErasureSpeed.bind(&newData->failOnLowErasureSpeed);
    m_failOnTimeout.bind(&newData->failOnTimeout);
}

void ErasureModel::notifyAll()
{
    emit driveSelfTestTypeChanged(driveSelfTestType());
    emit removeHiddenAreasChanged(removeHiddenAreas());
    emit preserveRecoveryPartitionChanged(preserveRecoveryPartition());
    emit storeErasureProgressChanged(storeErasureProgress());
    emit actionIfNotPossibleChanged(actionIfNotPossible());
    emit failOnRemappedSectorsChanged(failOnRemappedSectors());
    emit failOnFailedSelfTestChanged(failOnFailedSelfTest());
    emit enforcedStandardRuleChanged(enforcedStandardRule());
    emit allowEnforcedStandardRuleEditingChanged(allowEnforcedStandardRuleEditing());
    emit fallbackNistStandardRuleChanged(fallbackNistStandardRule());
    emit allowFallbackNistStandardRuleEditingChanged(allowFallbackNistStandardRuleEditing());
    emit useWriteSameChanged();
    setPendingSettings(true);
    emit maxMaxSimultaneousErasuresChanged(maxMaxSimultaneousErasures());
    emit maxSimultaneousErasuresChanged(maxSimultaneousErasures());
    emit minVerificationChanged(minVerification());
    emit verificationChanged(verification());
    setPendingSettings(false);
    // The sub-models announce last, after pendingSettings has gone back to false.
    m_remapped.notifyAll();
    m_failOnErasureErrors.notifyAll();
    m_failOnReadErrors.notifyAll();
    m_failOnLowErasureSpeed.notifyAll();
    m_failOnTimeout.notifyAll();
}

} // namespace orvik::image_configuration::preferences
