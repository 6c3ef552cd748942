// ModelBase and EnablableModelBase, through a probe model, with the setters of
// ModelSetters.h: binding to another section, re-announcing every property,
// and the signals each kind of setter sends.
#include "ProbeModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using Log = QStringList;

// After bind the model follows only the second section: one enabled change there gives one signal,
// and no change to the first section reaches the log.
TEST(ModelBind, RebindThenToggleEmitsExactlyOnceAndTheOldSectionIsSilent)
{
    ProbeSection first;
    ProbeSection second;
    ProbeModel model(&first);
    model.bind(&second);
    SignalLog log(&model);

    second.enabled.set(true);
    EXPECT_EQ(log.take(), Log{"enabledChanged(true)"});

    first.enabled.set(true);
    first.name.set("old");
    EXPECT_EQ(log.take(), Log{});
}

// The constructor and two binds all target one section, yet each change must still give exactly
// one signal, so binding again adds no second listener to a property.
TEST(ModelBind, RebindingTheSameSectionLeavesNoDuplicateEmission)
{
    ProbeSection section;
    ProbeModel model(&section);
    model.bind(&section);
    model.bind(&section);
    SignalLog log(&model);

    section.enabled.set(true);
    section.level.set(7);
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "levelChanged(7)"}));
}

// Both watched properties, name and the optional vlan, move to the new section, while a level
// change on the old one is not logged.
TEST(ModelBind, EveryWatchedFieldFollowsTheNewSection)
{
    ProbeSection first;
    ProbeSection second;
    ProbeModel model(&first);
    model.bind(&second);
    SignalLog log(&model);

    second.name.set("n");
    second.vlan.set(12u);
    first.level.set(9);
    EXPECT_EQ(log.take(), (Log{"nameChanged(n)", "vlanChanged(12)"}));
}

// The model is destroyed before the section changes; only the listener added afterwards may run,
// once for the enabled change, and the later name change must reach nothing of the destroyed
// model.
TEST(ModelBind, AListenerOutlivingItsModelDoesNothing)
{
    ProbeSection section;
    int laterListener = 0;
    {
        ProbeModel model(&section);
    }
    section.enabled.addListener([&] { ++laterListener; });
    section.enabled.set(true);
    section.name.set("after");
    EXPECT_EQ(laterListener, 1);
}

TEST(ModelBind, GettersReadTheNewSectionAndBindAloneEmitsNothing)
{
    ProbeSection first;
    ProbeSection second;
    // flag and label are plain fields, so the getters reading these values show they go through
    // the newly bound section, and the bind itself announces nothing.
    second.flag = true;
    second.label = "second";
    ProbeModel model(&first);
    SignalLog log(&model);

    model.bind(&second);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_TRUE(model.flag());
    EXPECT_EQ(model.label(), "second");
}

TEST(ModelNotifyAll, ReEmitsEveryPropertyOnceInDeclarationOrder)
{
    ProbeSection section;
    section.enabled.set(true);
    section.name.set("n");
    section.port = 80;
    ProbeModel model(&section);
    SignalLog log(&model);

    // Eight signals come in the order the properties are declared, kind among none of them; level
    // shows the section default 5, and the unset vlan and empty label show empty text.
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "nameChanged(n)", "levelChanged(5)", "vlanChanged()",
                               "flagChanged(false)", "labelChanged()", "offsetChanged(0)", "portChanged(80)"}));
}

TEST(WriteThroughSetter, EmitsOnceFromTheListenerAndNothingForAnEqualValue)
{
    ProbeSection section;
    ProbeModel model(&section);
    SignalLog log(&model);

    // These setters only write the Property; the one signal per change comes through the model's
    // listener on it, not from the setter as well.
    model.setEnabled(true);
    model.setName(QString::fromUtf8("Grüße"));
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", QString::fromUtf8("nameChanged(Grüße)")}));
    // The literal is split because a hex escape would otherwise take the following e as one more
    // hex digit.
    EXPECT_EQ(section.name.get(), "Gr\xc3\xbc\xc3\x9f"
                                  "e");

    model.setEnabled(true);
    model.setName(QString::fromUtf8("Grüße"));
    EXPECT_EQ(log.take(), Log{});
}

TEST(WriteThroughSetter, AChangeMadeElsewhereReachesQmlToo)
{
    ProbeSection section;
    ProbeModel model(&section);
    SignalLog log(&model);

    // No model setter is involved: a write straight to the Property reaches the model's signal
    // through its listener.
    section.enabled.set(true);
    EXPECT_EQ(log.take(), Log{"enabledChanged(true)"});
}

TEST(PlainSetter, StoresAndEmitsADifferentValueAndIgnoresAnEqualOne)
{
    ProbeSection section;
    ProbeModel model(&section);
    SignalLog log(&model);

    // flag and label have no listener, so these setters compare, store and emit by themselves, and
    // equal values later emit nothing.
    model.setFlag(true);
    model.setLabel("x");
    EXPECT_TRUE(section.flag);
    EXPECT_EQ(section.label, "x");
    EXPECT_EQ(log.take(), (Log{"flagChanged(true)", "labelChanged(x)"}));

    model.setFlag(true);
    model.setLabel("x");
    EXPECT_EQ(log.take(), Log{});
}

struct ClampCase
{
    int input;
    int stored;
};

class ClampedSetter : public ::testing::TestWithParam<ClampCase>
{};

TEST_P(ClampedSetter, PlainFieldStoresTheClampedValueAndAlwaysEmitsIt)
{
    ProbeSection section;
    // The offset starts at the top of its range, so input 100 leaves it unchanged, yet one signal
    // with the stored value is still expected.
    section.offset = 100;
    ProbeModel model(&section);
    SignalLog log(&model);

    model.setOffset(GetParam().input);
    EXPECT_EQ(section.offset, GetParam().stored);
    EXPECT_EQ(log.take(), Log{QStringLiteral("offsetChanged(%1)").arg(GetParam().stored)});
}

// With the range -100 to 100, INT_MIN and -101 store -100, 101 and INT_MAX store 100, and values
// inside are kept.
INSTANTIATE_TEST_SUITE_P(SignedRange, ClampedSetter,
                         ::testing::Values(ClampCase{std::numeric_limits<int>::min(), -100}, ClampCase{-101, -100},
                                           ClampCase{-100, -100}, ClampCase{0, 0}, ClampCase{100, 100},
                                           ClampCase{101, 100}, ClampCase{std::numeric_limits<int>::max(), 100}));

class ClampedObservableSetter : public ::testing::TestWithParam<ClampCase>
{};

TEST_P(ClampedObservableSetter, EmitsExactlyOnceWhetherOrNotTheValueChanged)
{
    ProbeSection section;
    ProbeModel model(&section);
    SignalLog log(&model);

    // level starts at 5, so input 5 changes nothing and must still emit once, while a real change
    // must emit once, not once per setter and listener.
    model.setLevel(GetParam().input);
    EXPECT_EQ(section.level.get(), static_cast<std::uint32_t>(GetParam().stored));
    EXPECT_EQ(log.take(), Log{QStringLiteral("levelChanged(%1)").arg(GetParam().stored)});
}

// -1 must not wrap to a large unsigned number and land on the maximum.
INSTANTIATE_TEST_SUITE_P(UnsignedRange, ClampedObservableSetter,
                         ::testing::Values(ClampCase{-1, 2}, ClampCase{0, 2}, ClampCase{1, 2}, ClampCase{5, 5},
                                           ClampCase{7, 7}, ClampCase{11, 10},
                                           ClampCase{std::numeric_limits<int>::max(), 10}));

struct OptionalCase
{
    const char *text;
    std::optional<std::uint32_t> stored;
    const char *shown;
};

class OptionalNumberSetter : public ::testing::TestWithParam<OptionalCase>
{};

// The plain and the observable field must each signal exactly once.
TEST_P(OptionalNumberSetter, StoresTheParsedClampedNumberAndAlwaysEmitsItsTextOnce)
{
    ProbeSection section;
    // Both fields start at 8080 so each case shows whether the text kept the old value.
    section.port = 8080;
    section.vlan.set(8080u);
    ProbeModel model(&section);
    SignalLog log(&model);

    const QString text = QString::fromLatin1(GetParam().text);
    const QString shown = QString::fromLatin1(GetParam().shown);
    model.setPort(text);
    model.setVlan(text);
    EXPECT_EQ(section.port, GetParam().stored);
    EXPECT_EQ(section.vlan.get(), GetParam().stored);
    EXPECT_EQ(log.take(), (Log{"portChanged(" + shown + ")", "vlanChanged(" + shown + ")"}));
}

// Empty or blank text unsets the field and surrounding spaces are trimmed; text that is not a
// whole number keeps 8080; 0 and -3 clamp up to 1; 70000 and a number past any integer clamp down
// to 65535.
INSTANTIATE_TEST_SUITE_P(PortRange, OptionalNumberSetter,
                         ::testing::Values(OptionalCase{"", std::nullopt, ""}, OptionalCase{"  ", std::nullopt, ""},
                                           OptionalCase{"8080", 8080u, "8080"}, OptionalCase{"443", 443u, "443"},
                                           OptionalCase{" 42 ", 42u, "42"}, OptionalCase{"0", 1u, "1"},
                                           OptionalCase{"abc", 8080u, "8080"}, OptionalCase{"4x", 8080u, "8080"},
                                           OptionalCase{"-", 8080u, "8080"}, OptionalCase{"-3", 1u, "1"},
                                           OptionalCase{"70000", 65535u, "65535"},
                                           OptionalCase{"99999999999999999999999", 65535u, "65535"}));

} // namespace
