/*
 * Maps each input to its tab through inputTabs and each tab to its change signal through
 * tabSignals, both indexed by enum value, so a changed input recomputes only its own tab.
 */
#include "ValidityManager.h"

#include <algorithm>

namespace orvik::image_configuration {

namespace {

using Tab = ValidityManager::Tab;

// The tab each input feeds, in the order of the inputs.
constexpr Tab inputTabs[] = {
    Tab::Process,       Tab::Process,       Tab::Process,       Tab::Process,       Tab::Workflow,
    Tab::Workflow,      Tab::Security,      Tab::HardwareTest,  Tab::Communication, Tab::Communication,
    Tab::Communication, Tab::Communication, Tab::Communication, Tab::Communication, Tab::Communication,
    Tab::Communication, Tab::Communication, Tab::Networking,    Tab::Networking,    Tab::Networking,
    Tab::Networking,    Tab::Networking,    Tab::Networking,    Tab::Networking,
};

// The change signal of each tab, in the order of the tabs.
constexpr void (ValidityManager::*tabSignals[])(bool) = {
    &ValidityManager::processTabInvalidChanged,       &ValidityManager::workflowTabInvalidChanged,
    &ValidityManager::securityTabInvalidChanged,      &ValidityManager::verificationTabInvalidChanged,
    &ValidityManager::hardwareTestTabInvalidChanged,  &ValidityManager::customFieldTabInvalidChanged,
    &ValidityManager::communicationTabInvalidChanged, &ValidityManager::networkingTabInvalidChanged,
};

} // namespace

ValidityManager::ValidityManager(QObject *parent) : QObject(parent)
{
    // These check only the counts; the order of both tables must match the order of Input and Tab
    // by hand.
    static_assert(std::size(inputTabs) == InputCount);
    static_assert(std::size(tabSignals) == TabCount);
    // Every input and every tab starts valid, matching m_canSave's initial true, so nothing is
    // emitted until a widget reports a failure.
    m_inputValid.fill(true);
}

void ValidityManager::setInput(Input input, bool valid)
{
    // Repeated reports of the same state return here and emit nothing.
    if (m_inputValid[input] == valid)
        return;
    m_inputValid[input] = valid;
    updateTab(inputTabs[input]);
}

void ValidityManager::updateTab(Tab tab)
{
    bool invalid = false;
    // A tab is invalid while any of its inputs is: with MCPort invalid, a report that MCUsername
    // is invalid finds Communication already invalid, and setTab returns without a signal.
    for (int input = 0; input < InputCount; ++input)
        invalid = invalid || (inputTabs[input] == tab && !m_inputValid[static_cast<std::size_t>(input)]);
    setTab(tab, invalid);
}

void ValidityManager::setTab(Tab tab, bool invalid)
{
    const auto index = static_cast<std::size_t>(tab);
    if (m_tabInvalid[index] == invalid)
        return;
    m_tabInvalid[index] = invalid;
    emit(this->*tabSignals[index])(invalid);
    updateCanSave();
}

void ValidityManager::updateCanSave()
{
    const bool canSave = std::none_of(m_tabInvalid.begin(), m_tabInvalid.end(), [](bool invalid) { return invalid; });
    if (canSave == m_canSave)
        return;
    m_canSave = canSave;
    emit canSaveChanged(canSave);
}

} // namespace orvik::image_configuration
