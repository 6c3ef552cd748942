#include "CustomField.h"
#include "ErasureData.h"
#include "ProcessStandardList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace orvik::image_preferences;

// Listeners here capture a log or the list, never a list element: elements
// move whenever their list grows or is sorted, and AddressSanitizer would
// report a listener that kept the address of one.
namespace {

using Log = std::vector<std::string>;

ProcessStandardData standardNamed(const std::string &name)
{
    ProcessStandardData standard;
    standard.displayName = name;
    return standard;
}

TEST(SectionCopy, CopyAndSourceNotifyTheSameListenersInOrder)
{
    Log log;
    CustomField source(CFT_INPUT, "n", {});
    source.mandatory.addListener([&log] { log.push_back("first"); });
    source.mandatory.addListener([&log] { log.push_back("second"); });

    CustomField copy = source;
    copy.mandatory.set(true);
    EXPECT_EQ(log, (Log{"first", "second"}));
    source.mandatory.set(true);
    EXPECT_EQ(log, (Log{"first", "second", "first", "second"}));
}

TEST(SectionMove, ListenersGoWithTheDataAndTheSourceKeepsItsVersions)
{
    Log log;
    ErasureData source;
    source.setVersion(parseXmlVersion("4.6"));
    source.actionIfNotPossible = "fail";
    source.remapped.value.addListener([&log] { log.push_back("remapped"); });

    ErasureData moved = std::move(source);
    source.remapped.value.set(true);
    EXPECT_TRUE(log.empty());
    moved.remapped.value.set(true);
    EXPECT_EQ(log, Log{"remapped"});
    EXPECT_EQ(moved.actionIfNotPossible, "fail");
    EXPECT_EQ(source.documentVersion(), parseXmlVersion("4.6"));
    EXPECT_EQ(moved.documentVersion(), parseXmlVersion("4.6"));
}

TEST(SectionMove, MoveAssignmentDropsTheDestinationsOwnListeners)
{
    Log log;
    ProcessStandardData destination;
    destination.enabled.addListener([&log] { log.push_back("old"); });
    ProcessStandardData source;
    source.enabled.addListener([&log] { log.push_back("new"); });
    destination = std::move(source);
    destination.enabled.set(true);
    EXPECT_EQ(log, Log{"new"});
}

TEST(SectionDestruction, CallsNoListener)
{
    Log log;
    {
        auto fields = std::make_unique<std::vector<CustomField>>(3);
        for (CustomField &customField : *fields)
            customField.locked.addListener([&log] { log.push_back("locked"); });
        ErasureData erasure;
        erasure.fixUp();
        erasure.enforcedRules[0].enabled.addListener([&log] { log.push_back("rule"); });
    }
    EXPECT_TRUE(log.empty());
}

TEST(ListGrowth, AppendingAtCapacityKeepsEachListenerOnItsField)
{
    Log log;
    std::vector<CustomField> fields;
    fields.emplace_back(CFT_INPUT, "first", CustomField::Values{});
    fields.shrink_to_fit();
    fields[0].title = "one";
    // The listener finds its field through the list, which stays put.
    fields[0].perDrive.addListener([&log, &fields] { log.push_back(fields[0].title); });

    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(fields.size(), fields.capacity()) << "only growth past capacity moves the elements";
        fields.emplace_back(CFT_DROPDOWN, "more", CustomField::Values{{"v", true}});
        fields.shrink_to_fit();
    }
    fields[0].perDrive.set(true);
    fields[1].perDrive.set(true);
    EXPECT_EQ(log, Log{"one"});
}

TEST(ListSort, ListenersFollowTheirStandardNotItsPosition)
{
    Log log;
    ProcessStandardList list;
    for (const char *name : {"c", "b", "a", "e", "d"})
        list.standards.push_back(standardNamed(name));
    for (ProcessStandardData &standard : list.standards) {
        const std::string name = standard.displayName;
        standard.enabled.addListener([&log, name] { log.push_back(name); });
    }
    std::sort(list.standards.begin(), list.standards.end(),
              [](const ProcessStandardData &a, const ProcessStandardData &b) { return a.displayName < b.displayName; });
    for (ProcessStandardData &standard : list.standards)
        standard.enabled.set(true);
    EXPECT_EQ(log, (Log{"a", "b", "c", "d", "e"}));

    log.clear();
    std::swap(list.standards[0], list.standards[4]);
    list.standards[0].enabled.set(false);
    EXPECT_EQ(log, Log{"e"});
}

TEST(ListSort, SortedListOfManyStandardsKeepsEveryListenerOnce)
{
    int calls = 0;
    std::vector<ProcessStandardData> standards;
    for (int i = 0; i < 300; ++i) {
        standards.push_back(standardNamed(std::to_string((i * 7919) % 300)));
        standards.back().enabled.addListener([&calls] { ++calls; });
    }
    std::sort(standards.begin(), standards.end(),
              [](const ProcessStandardData &a, const ProcessStandardData &b) { return a.displayName < b.displayName; });
    for (ProcessStandardData &standard : standards)
        standard.enabled.set(true);
    EXPECT_EQ(calls, 300);
}

TEST(RuleRebuild, LoadedRulesListenersMoveToTheBuiltInRule)
{
    Log log;
    ErasureData erasure;
    for (const std::string &name : {std::string("made_up"), enforced_standard, fallback_nist_standard})
        erasure.enforcedRules.emplace_back(name);
    erasure.enforcedRules[0].enabled.addListener([&log] { log.push_back("made_up"); });
    erasure.enforcedRules[1].enabled.addListener([&log] { log.push_back("enforced"); });

    erasure.fixUp();
    for (ErasureRule &rule : erasure.enforcedRules)
        rule.enabled.set(true);
    EXPECT_EQ(log, Log{"enforced"});
}

} // namespace
