/*
 * Checks WorkflowModel, which edits a WorkflowData section. It covers the default flag and name, a
 * container choice tied to the offline flag, and the workflow list with a user selection for
 * removal. It also covers the main workflow, which is stored by name but shown by index. Setters
 * write through and signal only on change, except that a refused container index snaps the
 * selector back. showStoredWorkflows loads a list silently, and notifyAll then announces every
 * property in a fixed order.
 */
#include "SignalLog.h"
#include "WorkflowModel.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::WorkflowModel;
using orvik::image_preferences::WorkflowData;
using Log = QStringList;

// The members are built in declaration order, so the model is bound to the section before the log
// starts recording its signals.
class WorkflowModelTest : public ::testing::Test
{
protected:
    WorkflowData section;
    WorkflowModel model{&section};
    SignalLog log{&model};
};

TEST_F(WorkflowModelTest, PlainSettersStoreAndSignalOnlyAChange)
{
    model.setIsDefault(true);
    model.setIsDefault(true);
    model.setText(QStringLiteral("Prüfung"));
    model.setText(QStringLiteral("Prüfung"));
    EXPECT_TRUE(section.isDefault);
    EXPECT_EQ(section.name, "Prüfung");
    EXPECT_EQ(log.take(), (Log{"defChanged(true)", "textChanged(Prüfung)"}));
}

TEST_F(WorkflowModelTest, ContainerAndOfflineModeFollowEachOther)
{
    // The container choice has exactly two entries, and index 1 goes with the offline flag.
    EXPECT_EQ(model.container(), (QStringList{"Kelmora Management Console", "ISO image"}));
    // The offline flag is set first, so isOfflineModeChanged is logged before
    // selectedContainerChanged.
    model.setSelectedContainer(1);
    EXPECT_TRUE(section.offline);
    EXPECT_EQ(log.take(), (Log{"isOfflineModeChanged(true)", "selectedContainerChanged(1)"}));
    model.setSelectedContainer(1);
    EXPECT_EQ(log.take(), Log{});

    // The tie works both ways: clearing the offline flag moves the container to 0, and both
    // signals come in the same order.
    model.setIsOfflineMode(false);
    EXPECT_EQ(model.selectedContainer(), 0);
    EXPECT_EQ(log.take(), (Log{"isOfflineModeChanged(false)", "selectedContainerChanged(0)"}));
}

// Only the two sources exist; anything else snaps the selector back.
TEST_F(WorkflowModelTest, ContainerIndexNamingNoSourceIsRefused)
{
    // Both -1 and 2 lie outside the two containers. Each leaves offline false and re-emits
    // selectedContainerChanged(0), so a selector snaps back.
    for (const int index : {-1, 2}) {
        model.setSelectedContainer(index);
        EXPECT_EQ(model.selectedContainer(), 0);
        EXPECT_FALSE(section.offline);
        EXPECT_EQ(log.take(), Log{"selectedContainerChanged(0)"});
    }
}

TEST_F(WorkflowModelTest, AddingSkipsEmptyAndListedNamesAndMakesTheFirstTheMain)
{
    // Empty and already-listed names are skipped, so {"a","","a","b"} adds only "a" and "b". With
    // no main workflow set, the first entry becomes main and its name is written to the section.
    model.addWorkflows({"a", "", "a", "b"});
    EXPECT_EQ(model.workflowList(), (QStringList{"a", "b"}));
    EXPECT_EQ(model.mainWorkflowIdx(), 0);
    EXPECT_EQ(section.mainWorkflow, "a");
    EXPECT_EQ(log.take(), (Log{"workflowListChanged([a,b])", "mainWorkflowIdxChanged(0)"}));

    // Nothing new gets added, so not even the list signal is emitted.
    model.addWorkflows({"a", ""});
    EXPECT_EQ(log.take(), Log{});
}

TEST_F(WorkflowModelTest, AddingKeepsAMainWorkflowThatIsListed)
{
    // This main workflow name appears in the added list, so it is kept, and its index 1 is shown.
    section.mainWorkflow = "b";
    model.addWorkflows({"a", "b"});
    EXPECT_EQ(model.mainWorkflowIdx(), 1);
    EXPECT_EQ(section.mainWorkflow, "b");
}

TEST_F(WorkflowModelTest, RemovingTheMainWorkflowPassesItOnAndRemovingAllClearsIt)
{
    model.addWorkflows({"a", "b", "c"});
    model.setMainWorkflowIdx(1);
    EXPECT_EQ(section.mainWorkflow, "b");
    log.take();

    // Removing "b", the main workflow, passes main on to the first remaining entry, "a". The
    // signals come in order: the selection gains "b", the removal clears the selection, then the
    // list changes, then the new main index.
    model.setWorkflowSelected("b", true);
    model.removeSelectedWorkflows();
    EXPECT_EQ(model.workflowList(), (QStringList{"a", "c"}));
    EXPECT_EQ(section.mainWorkflow, "a");
    EXPECT_EQ(log.take(), (Log{"selectedWorkflowsChanged([b])", "selectedWorkflowsChanged([])",
                               "workflowListChanged([a,c])", "mainWorkflowIdxChanged(0)"}));

    model.setWorkflowSelected("a", true);
    model.setWorkflowSelected("c", true);
    model.removeSelectedWorkflows();
    // Once every entry is gone, no main workflow remains: the index is -1 and the stored name is
    // empty.
    EXPECT_EQ(model.mainWorkflowIdx(), -1);
    EXPECT_EQ(section.mainWorkflow, "");
}

TEST_F(WorkflowModelTest, RemovingNamesThatAreNotListedOnlyClearsTheSelection)
{
    model.addWorkflows({"a"});
    // A removal with nothing selected changes nothing. Then "ghost" is selected though not listed,
    // and removing it only clears the selection with one signal.
    model.removeSelectedWorkflows();
    model.setWorkflowSelected("ghost", true);
    log.take();
    model.removeSelectedWorkflows();
    EXPECT_EQ(model.selectedWorkflows(), QStringList{});
    EXPECT_EQ(model.workflowList(), QStringList{"a"});
    EXPECT_EQ(section.mainWorkflow, "a");
    EXPECT_EQ(log.take(), Log{"selectedWorkflowsChanged([])"});
}

TEST_F(WorkflowModelTest, SelectionChangesSignalOnlyWhenTheListChanges)
{
    // Deselecting an unselected name and reselecting a selected one leave the list equal and emit
    // nothing. Every other call emits the whole new list.
    model.setWorkflowSelected("a", false);
    model.setWorkflowSelected("a", true);
    model.setWorkflowSelected("a", true);
    model.setWorkflowSelected("b", true);
    model.setWorkflowSelected("a", false);
    EXPECT_EQ(model.selectedWorkflows(), QStringList{"b"});
    EXPECT_EQ(log.take(), (Log{"selectedWorkflowsChanged([a])", "selectedWorkflowsChanged([a,b])",
                               "selectedWorkflowsChanged([b])"}));
}

TEST_F(WorkflowModelTest, PickingTheMainWorkflowWritesItsName)
{
    model.addWorkflows({"a", "b"});
    log.take();
    model.setMainWorkflowIdx(1);
    // Picking the same index again is silent. Index -1 clears the stored name rather than keeping
    // the old one.
    model.setMainWorkflowIdx(1);
    EXPECT_EQ(section.mainWorkflow, "b");
    model.setMainWorkflowIdx(-1);
    EXPECT_EQ(section.mainWorkflow, "");
    EXPECT_EQ(log.take(), (Log{"mainWorkflowIdxChanged(1)", "mainWorkflowIdxChanged(-1)"}));
}

// tag names the test instance. mainWorkflow is the name stored before the load, stored is the list
// loaded, and shownIndex is the main index notifyAll must report.
struct StoredList
{
    const char *tag;
    std::string mainWorkflow;
    QStringList stored;
    int shownIndex;
};

class WorkflowModelLoad : public WorkflowModelTest, public ::testing::WithParamInterface<StoredList>
{};

// A load shows where the image's main workflow stands, and leaves the name
// alone even when the container lacks it: the user decides, not the refresh.
TEST_P(WorkflowModelLoad, ShowsTheStoredListAndKeepsTheMainWorkflowName)
{
    section.offline = true;
    section.mainWorkflow = GetParam().mainWorkflow;
    // A stale selection is made first, so the notifyAll output shows that the load cleared it.
    model.setWorkflowSelected("old", true);
    log.take();

    // The load itself emits nothing; its effect shows only through notifyAll.
    model.showStoredWorkflows(GetParam().stored);
    EXPECT_EQ(log.take(), Log{});
    model.notifyAll();
    const QString list = "[" + GetParam().stored.join(",") + "]";
    // The announcement order is: default flag, name, list, selection, offline flag, container,
    // main index. A main name missing from the list, or an empty one, shows as -1.
    EXPECT_EQ(log.take(),
              (Log{"defChanged(false)", "textChanged()", "workflowListChanged(" + list + ")",
                   "selectedWorkflowsChanged([])", "isOfflineModeChanged(true)", "selectedContainerChanged(1)",
                   "mainWorkflowIdxChanged(" + QString::number(GetParam().shownIndex) + ")"}));
    // The stored main name survives the load unchanged, even when the list does not contain it.
    EXPECT_EQ(section.mainWorkflow, GetParam().mainWorkflow);
}

// The fourth argument names each generated test after its tag instead of a number.
INSTANTIATE_TEST_SUITE_P(Cases, WorkflowModelLoad,
                         ::testing::Values(StoredList{"Listed", "b", {"a", "b"}, 1},
                                           StoredList{"NotListed", "gone", {"a", "b"}, -1},
                                           StoredList{"EmptyContainer", "gone", {}, -1},
                                           StoredList{"NoneNamed", "", {"a"}, -1}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(WorkflowModelTest, DefaultWorkflowReplacesANamedOne)
{
    model.setText("named");
    log.take();
    // Switching to the default workflow sets the flag and clears the earlier name, signalling both
    // in that order.
    model.useDefaultWorkflow();
    EXPECT_TRUE(section.isDefault);
    EXPECT_EQ(section.name, "");
    EXPECT_EQ(log.take(), (Log{"defChanged(true)", "textChanged()"}));
}

} // namespace
