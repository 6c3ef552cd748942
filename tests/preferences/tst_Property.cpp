// Property (set, copy, move) and the EnumRestrictionsHolder it may carry.
#include "EnumRestrictionsHolder.h"
#include "Property.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using orvik::Property;

namespace {

TEST(PropertySet, CallsEveryListenerOnceInOrderOnlyOnAChange)
{
    // set returns true only when the stored value changes; the listeners run in the order they
    // were added.
    Property<std::string> property("a");
    std::vector<int> calls;
    property.addListener([&] { calls.push_back(1); });
    property.addListener([&] { calls.push_back(2); });

    EXPECT_FALSE(property.set("a"));
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(property.set("b"));
    EXPECT_EQ(property.get(), "b");
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(PropertySet, ListenersSeeTheNewValueAndMayCascade)
{
    Property<bool> source(false);
    Property<int> derived(0);
    std::vector<int> seen;
    // Listeners run after the new value is stored, so source.get() already reads true here; the
    // cascade into derived finishes before source.set returns, which is why seen holds 5 right
    // after it.
    source.addListener([&] { derived.set(source.get() ? 5 : 0); });
    derived.addListener([&] { seen.push_back(derived.get()); });
    source.set(true);
    EXPECT_EQ(seen, (std::vector<int>{5}));
}

TEST(PropertySet, EmptyListenerThrowsAfterStoringAndAfterEarlierListeners)
{
    Property<int> property(1);
    int earlier = 0;
    property.addListener([&] { ++earlier; });
    // An empty std::function is added as a listener; calling it throws std::bad_function_call out
    // of set only after the value is stored and the earlier listener has run.
    property.addListener({});
    EXPECT_THROW(property.set(2), std::bad_function_call);
    EXPECT_EQ(property.get(), 2);
    EXPECT_EQ(earlier, 1);
}

TEST(PropertySet, OptionalAndSetValuesCompareByContent)
{
    Property<std::optional<unsigned char>> selected;
    int calls = 0;
    selected.addListener([&] { ++calls; });
    // Optionals compare with ==, so nullopt over nullopt and 0 over 0 are not changes: two changes
    // in all.
    EXPECT_FALSE(selected.set(std::nullopt));
    EXPECT_TRUE(selected.set(0));
    EXPECT_FALSE(selected.set(0));
    EXPECT_TRUE(selected.set(std::nullopt));
    EXPECT_EQ(calls, 2);

    orvik::EnumRestrictionsHolder<int> holder;
    EXPECT_TRUE(holder.restrictedValues.get().empty());
    holder.restrictedValues.addListener([&] { ++calls; });
    EXPECT_TRUE(holder.restrictedValues.set({1, 2}));
    // {2, 1} counts as equal to {1, 2}, so element order does not matter and no listener runs; the
    // count reaches 3 after the single change from {1, 2}.
    EXPECT_FALSE(holder.restrictedValues.set({2, 1}));
    EXPECT_EQ(calls, 3);
}

TEST(PropertyCopy, DuplicatesListenersSoCopyAndSourceNotifyTheSameReceivers)
{
    Property<int> source(0);
    std::vector<int> calls;
    source.addListener([&] { calls.push_back(1); });
    source.addListener([&] { calls.push_back(2); });

    // A copy calls the same listeners as its source: a change to either one reaches both
    // receivers, in the order they were added.
    Property<int> copy = source;
    copy.set(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    source.set(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

TEST(PropertyMove, TakesTheListenersAndLeavesTheSourceWithout)
{
    Property<std::string> source("a");
    int calls = 0;
    source.addListener([&] { ++calls; });

    // A move takes all the listeners, so a later set on the moved-from source calls nobody.
    Property<std::string> moved = std::move(source);
    source.set("from the moved-from source"); // NOLINT(bugprone-use-after-move): a moved-from section stays usable
    EXPECT_EQ(calls, 0);
    moved.set("b");
    EXPECT_EQ(calls, 1);
}

TEST(PropertyMove, AssignmentDiscardsTheTargetsOwnListeners)
{
    int sourceCalls = 0;
    int targetCalls = 0;
    Property<int> source(1);
    source.addListener([&] { ++sourceCalls; });
    Property<int> target(2);
    target.addListener([&] { ++targetCalls; });

    // Move assignment replaces the target's listener with the source's: only the source's receiver
    // runs when the target changes.
    target = std::move(source);
    EXPECT_EQ(target.get(), 1);
    target.set(3);
    EXPECT_EQ(sourceCalls, 1);
    EXPECT_EQ(targetCalls, 0);
}

TEST(PropertyMove, ListenersFollowTheirDataThroughGrowthAndSort)
{
    // Receivers are identified by value, never by the address of a list element.
    std::vector<Property<int>> list;
    std::vector<int> notified;
    for (int value : {3, 1, 2}) {
        list.emplace_back(value);
        // Each listener captures its value by copy, so sorting, which moves the elements, carries
        // it along with its data.
        list.back().addListener([&notified, value] { notified.push_back(value); });
    }
    // 100 more elements make the vector reallocate and move every element it already holds.
    for (int i = 0; i < 100; ++i)
        list.emplace_back(100 + i);
    std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.get() < b.get(); });

    // Sorted ascending, the list starts 1, 2, 3, 100, so index 0 holds the value 1 and index 2
    // holds the value 3.
    list[0].set(-1); // was 1
    list[2].set(-3); // was 3
    EXPECT_EQ(notified, (std::vector<int>{1, 3}));
}

} // namespace
