/*
 * Tests how ValidityManager folds per-input validity into one "Invalid" flag per tab, and how
 * canSave follows those tab flags. A parameterized case drives every input setter through false,
 * false again, then true, and checks the ordered signals recorded by SignalLog, the tab's Qt
 * property read by name, and canSave. The state tests cover a fresh manager, a tab with two
 * invalid inputs, canSave waiting for the last invalid tab, tab flags set directly, and
 * recomputing without any change. Signals are expected only on an actual change, with the tab's
 * signal always before canSaveChanged.
 */
#include "SignalLog.h"
#include "ValidityManager.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::ValidityManager;
using Log = QStringList;
using Setter = void (ValidityManager::*)(bool);

// One row of the input test: the member-function setter to call, and the name of the tab property
// it drives, which is also the prefix of the expected signal text ("<tab>Changed").
struct InputCase
{
    Setter setter;
    const char *tab;
};

// Gives gtest a readable label for each row in failure output; only the tab name is printed, so
// rows that share a tab also share a label.
void PrintTo(const InputCase &input, std::ostream *out)
{
    *out << input.tab;
}

class ValidityInput : public ::testing::TestWithParam<InputCase>
{};

// The second call with the same false value must emit nothing, so signals follow changes of state
// and not calls.
TEST_P(ValidityInput, MarksItsOwnTabAloneAndCanSaveFollowsTheTabSignal)
{
    ValidityManager manager;
    SignalLog log(&manager);
    // One string serves both as the property name for QObject::property and as the signal prefix,
    // e.g. "processTabInvalid" gives "processTabInvalidChanged(true)".
    const QString tab = QLatin1String(GetParam().tab);

    (manager.*GetParam().setter)(false);
    EXPECT_EQ(log.take(), (Log{tab + "Changed(true)", "canSaveChanged(false)"}));
    // property() looks the flag up by its name, so this also checks that the tab is exposed under
    // exactly that name.
    EXPECT_TRUE(manager.property(GetParam().tab).toBool());
    EXPECT_FALSE(manager.canSave());

    (manager.*GetParam().setter)(false);
    EXPECT_EQ(log.take(), Log{});

    (manager.*GetParam().setter)(true);
    EXPECT_EQ(log.take(), (Log{tab + "Changed(false)", "canSaveChanged(true)"}));
    EXPECT_TRUE(manager.canSave());
}

// Rows grouped by tab; both certificate setters count toward the networking tab. The verification
// and custom field tabs have no input setter in this table and are set directly in the tests
// below.
INSTANTIATE_TEST_SUITE_P(
    EveryInput, ValidityInput,
    ::testing::Values(InputCase{&ValidityManager::setChromebookHttpPortValid, "processTabInvalid"},
                      InputCase{&ValidityManager::setChromebookHttpsPortValid, "processTabInvalid"},
                      InputCase{&ValidityManager::setNvmeOverFabricsTableValid, "processTabInvalid"},
                      InputCase{&ValidityManager::setHotplugTimeoutValid, "processTabInvalid"},
                      InputCase{&ValidityManager::setExternalWorkflowNameValid, "workflowTabInvalid"},
                      InputCase{&ValidityManager::setEmbeddedWorkflowNameValid, "workflowTabInvalid"},
                      InputCase{&ValidityManager::setPatternValid, "securityTabInvalid"},
                      InputCase{&ValidityManager::setHardwareTestNetworkValid, "hardwareTestTabInvalid"},
                      InputCase{&ValidityManager::setMCHostnameValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setMCPortValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setMCUsernameValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setMCPasswordValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setNetworkShareUsernameValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setNetworkSharePasswordValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setNetworkShareHostnameValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setNetworkSharePathValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setVNCRemoteRepeaterHostnameValid, "communicationTabInvalid"},
                      InputCase{&ValidityManager::setNetworkingIPAddressValid, "networkingTabInvalid"},
                      InputCase{&ValidityManager::setNetworkingSubnetMaskValid, "networkingTabInvalid"},
                      InputCase{&ValidityManager::setWirelessPasswordValid, "networkingTabInvalid"},
                      InputCase{&ValidityManager::setNetworkProxyHostnameValid, "networkingTabInvalid"},
                      InputCase{&ValidityManager::setNetworkProxyPortValid, "networkingTabInvalid"},
                      InputCase{&ValidityManager::setCanSaveCACertificate, "networkingTabInvalid"},
                      InputCase{&ValidityManager::setCanSaveUserCertificate, "networkingTabInvalid"}));

// Eight tab flags, all read by property name, start valid, and canSave starts true.
TEST(ValidityManagerState, AFreshManagerCanSaveWithEveryTabValid)
{
    ValidityManager manager;
    EXPECT_TRUE(manager.canSave());
    for (const char *tab :
         {"processTabInvalid", "workflowTabInvalid", "securityTabInvalid", "verificationTabInvalid",
          "hardwareTestTabInvalid", "customFieldTabInvalid", "communicationTabInvalid", "networkingTabInvalid"})
        EXPECT_FALSE(manager.property(tab).toBool()) << tab;
}

// Two communication inputs are made invalid: clearing only one leaves the tab invalid and emits
// nothing, and clearing the second flips both the tab and canSave.
TEST(ValidityManagerState, ATabStaysInvalidUntilItsLastInvalidInputIsValid)
{
    ValidityManager manager;
    manager.setMCPortValid(false);
    manager.setNetworkSharePathValid(false);
    // Attached after setup, so the signals caused by making both inputs invalid are not part of
    // the expectations.
    SignalLog log(&manager);

    manager.setMCPortValid(true);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_TRUE(manager.communicationTabInvalid());

    manager.setNetworkSharePathValid(true);
    EXPECT_EQ(log.take(), (Log{"communicationTabInvalidChanged(false)", "canSaveChanged(true)"}));
}

// One tab is made invalid through an input (pattern → security) and one directly (custom field);
// canSave stays false until both have cleared.
TEST(ValidityManagerState, CanSaveRisesOnlyWhenTheLastInvalidTabClears)
{
    ValidityManager manager;
    manager.setPatternValid(false);
    manager.setCustomFieldTabInvalid(true);
    SignalLog log(&manager);

    manager.setPatternValid(true);
    EXPECT_EQ(log.take(), Log{"securityTabInvalidChanged(false)"});
    EXPECT_FALSE(manager.canSave());

    manager.setCustomFieldTabInvalid(false);
    EXPECT_EQ(log.take(), (Log{"customFieldTabInvalidChanged(false)", "canSaveChanged(true)"}));
}

// Setting true twice emits one pair, and setting false on a flag that is already false emits
// nothing.
TEST(ValidityManagerState, DirectTabFlagsSignalOnlyOnAChange)
{
    ValidityManager manager;
    SignalLog log(&manager);

    manager.setVerificationTabInvalid(true);
    manager.setVerificationTabInvalid(true);
    EXPECT_EQ(log.take(), (Log{"verificationTabInvalidChanged(true)", "canSaveChanged(false)"}));
    EXPECT_FALSE(manager.canSave());

    manager.setCustomFieldTabInvalid(false);
    EXPECT_EQ(log.take(), Log{});
}

// With one networking input invalid, recomputing every tab and canSave from the current inputs
// must leave all flags as they are and emit no signal.
TEST(ValidityManagerState, RecomputingATabOrCanSaveWithoutAChangeEmitsNothing)
{
    ValidityManager manager;
    manager.setWirelessPasswordValid(false);
    SignalLog log(&manager);

    manager.updateProcessTabValidity();
    manager.updateWorkflowTabValidity();
    manager.updateSecurityTabValidity();
    manager.updateHarwareTestTabValidity();
    manager.updateCommunicationTabValidity();
    manager.updateNetworkingTabValidity();
    manager.updateCanSave();
    EXPECT_EQ(log.take(), Log{});
    EXPECT_TRUE(manager.networkingTabInvalid());
}

} // namespace
