// Copying, moving and destroying sections (CustomField, ErasureData,
// ExternalDeviceServiceData, NvmeOverFabricConnection, ProcessStandardList), and
// the lists and rules that must survive it.
#include "CustomField.h"
#include "ErasureData.h"
#include "ExternalDeviceServiceData.h"
#include "NvmeOverFabricConnection.h"
#include "ProcessStandardList.h"
#include "XmlTestUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace orvik::image_preferences;

// Listeners here capture a log or the list, never a list element: elements
// move whenever their list grows or is sorted, and AddressSanitizer would
// report a listener that kept the address of one.
namespace {

using Log = std::vector<std::string>;

// Builds a standard told apart only by its display name, which the sort tests order by and the
// listeners capture.
ProcessStandardData standardNamed(const std::string &name)
{
    ProcessStandardData standard;
    standard.displayName = name;
    return standard;
}

// A copied section carries the source's listeners in their original order. Each object then
// notifies that full list when its own property changes, so setting the copy and then the source
// logs the pair twice.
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

// After a move the source holds no listeners, so setting its flag logs nothing. The moved-to
// section notifies the listener and holds the moved text. The document version, 4.6 here, is kept
// on both sides.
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

// Move assignment replaces the destination's listeners with the source's rather than merging them,
// so only "new" is logged and never "old".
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

// Destroying a heap vector of three custom fields and an erasure section with a listened rule must
// fire no listener. fixUp runs first because a default erasure section has no enforced rules, so
// enforcedRules[0] would not exist without it.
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

// Destroying a section through its element base releases all of it; a
// hardware-test section keeps that base second, behind its test table.
TEST(SectionDestruction, ThroughItsElementBaseReleasesTheWholeSection)
{
    Log log;
    auto service = std::make_unique<ExternalDeviceServiceData>();
    // The test list holds one known name and one unknown name, and fixUp runs after read. The
    // section is therefore in the state a loaded document leaves it before listeners are attached
    // to the table flag and to the webcam entry.
    testxml::ReaderAtRoot root("<external_device_service><hardware_tests type=\"array\" key=\"test\">"
                               "<test enabled=\"true\">webcam</test><test enabled=\"true\">unknown</test>"
                               "</hardware_tests></external_device_service>");
    service->read(root.reader);
    service->fixUp();
    service->hardwareTests.enabled.addListener([&log] { log.push_back("tests"); });
    service->hardwareTests.tests.at("webcam").enabled.addListener([&log] { log.push_back("webcam"); });

    // A copy of the test table is released through its own Base as well, so both kinds of section
    // are destroyed through Base pointers. The empty log shows neither teardown fired a listener.
    std::unique_ptr<Base<ChromebookHardwareTestsData>> tests =
        std::make_unique<ChromebookHardwareTestsData>(service->hardwareTests);
    std::unique_ptr<Base<ExternalDeviceServiceData>> section = std::move(service);
    tests.reset();
    section.reset();
    EXPECT_TRUE(log.empty());
}

// The element classes of the document's lists, each with one observable field
// to listen to and a way to tell the elements apart.
template <typename Element>
struct Observed;

// Each specialization supplies four hooks: make builds an element from a name, nameOf returns the
// field that tells elements apart, field returns the property to listen on, and change alters that
// property so its listener fires.
template <>
struct Observed<CustomField>
{
    static CustomField make(const std::string &name) { return CustomField(CFT_INPUT, name, {}); }
    static const std::string &nameOf(const CustomField &element) { return element.fieldName; }
    static orvik::Property<bool, bool> &field(CustomField &element) { return element.perDrive; }
    static void change(CustomField &element) { element.perDrive.set(true); }
};

template <>
struct Observed<ProcessStandardData>
{
    static ProcessStandardData make(const std::string &name) { return standardNamed(name); }
    static const std::string &nameOf(const ProcessStandardData &element) { return element.displayName; }
    static orvik::Property<bool, bool> &field(ProcessStandardData &element) { return element.enabled; }
    static void change(ProcessStandardData &element) { element.enabled.set(true); }
};

template <>
struct Observed<NvmeOverFabricConnection>
{
    // Port 4420 and RDMA are only a fixed starting state; change switches the protocol to TCP so
    // the property really changes.
    static NvmeOverFabricConnection make(const std::string &name) { return {name, 4420, NOFP_RDMA}; }
    static const std::string &nameOf(const NvmeOverFabricConnection &element) { return element.address; }
    static orvik::Property<NvmeOverFabricsProtocolType> &field(NvmeOverFabricConnection &element)
    {
        return element.protocol;
    }
    static void change(NvmeOverFabricConnection &element) { element.protocol.set(NOFP_TCP); }
};

template <typename Element>
class ListGrowth : public ::testing::Test
{
};

using ListElements = ::testing::Types<CustomField, ProcessStandardData, NvmeOverFabricConnection>;
TYPED_TEST_SUITE(ListGrowth, ListElements);

// Calling shrink_to_fit after each append keeps capacity equal to size, so each of the 40
// push_backs reallocates and moves every element. shrink_to_fit is only a request, so the
// assertion guards that premise.
TYPED_TEST(ListGrowth, AppendingAtCapacityKeepsEachListenerOnItsElement)
{
    using Element = Observed<TypeParam>;
    Log log;
    std::vector<TypeParam> list;
    list.push_back(Element::make("first"));
    list.shrink_to_fit();
    // The listener finds its element through the list, which stays put.
    Element::field(list[0]).addListener([&log, &list] { log.push_back(Element::nameOf(list[0])); });

    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(list.size(), list.capacity()) << "only growth past capacity moves the elements";
        list.push_back(Element::make("more"));
        list.shrink_to_fit();
    }
    // Only element 0 carries a listener. Changing it logs its name "first", and changing element
    // 1, a fresh "more" element, logs nothing, so no listener was copied onto it.
    Element::change(list[0]);
    Element::change(list[1]);
    EXPECT_EQ(log, Log{"first"});
}

// Five standards are sorted from c,b,a,e,d into a..e, and setting each in list order then logs
// a..e, which holds only if every listener moved with its standard. The swap then puts "e" at
// index 0, and setting it back to false logs "e", so both the swap and a change to false keep
// notifying.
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
        // 7919 shares no factor with 300, so i*7919 % 300 yields each number 0..299 once in
        // scrambled order; for example, i=1 gives 119. Sorting these names as strings moves nearly
        // every element, and the count of 300 shows no listener was lost or doubled.
        standards.push_back(standardNamed(std::to_string((i * 7919) % 300)));
        standards.back().enabled.addListener([&calls] { ++calls; });
    }
    std::sort(standards.begin(), standards.end(),
              [](const ProcessStandardData &a, const ProcessStandardData &b) { return a.displayName < b.displayName; });
    for (ProcessStandardData &standard : standards)
        standard.enabled.set(true);
    EXPECT_EQ(calls, 300);
}

// fixUp replaces the loaded rules. The listener on the unknown "made_up" rule is dropped, while
// the one on the enforced_standard rule carries over to its built-in replacement, so setting every
// rule afterwards logs only "enforced".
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
