/*
 * Tests the controller-mode section and its time-out, through fragment round trips and through
 * direct fix-up calls. The fragments show how the reader treats the enabled attribute and the
 * seconds text. They also show that the section's own fix-up leaves an over-long time-out alone. A
 * table checks the time-out's fix-up rule by itself, and a DialogTimeoutData built on observable
 * properties checks that reading and fixing up notify listeners.
 */
#include "ControllerModeData.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;

namespace {

// Builds the expected written form: the time-out line as given, then the focus flag, each on its
// own line with a two-space indent.
std::string controllerMode(const char *timeout, const char *focus = "false")
{
    return std::string("\n<reconfigure_controller_mode>\n  ") + timeout + "\n  <default_focus_on_proceed>" + focus
           + "</default_focus_on_proceed>\n</reconfigure_controller_mode>\n";
}

// None of these fragments has a gated part, so the 3.2.0 run must give exactly the expected bytes.
// The first fragment shows that the written form puts the time-out first, whatever order the input
// uses.
const Fragment controllerModeFragments[] = {
    {"ControllerModeData: time-out and focus away from their defaults",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><default_focus_on_proceed>true</default_focus_on_proceed>"
     "<timeout enabled=\"true\">120</timeout></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"true\">120</timeout>", "true"),
     {}},
    {"ControllerModeData: seconds beyond a day survive, as nothing runs the time-out's fix-up",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><timeout enabled=\"true\">90000</timeout></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"true\">90000</timeout>"),
     {}},
    {"ControllerModeData: only enabled=\"true\" enables the time-out",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><timeout enabled=\"TRUE\">15</timeout></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"false\">15</timeout>"),
     {}},
    {"ControllerModeData: a time-out without enabled is off",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><timeout>15</timeout></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"false\">15</timeout>"),
     {}},
    {"ControllerModeData: empty seconds are 0",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><timeout enabled=\"true\"/></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"true\">0</timeout>"),
     {}},
    {"ControllerModeData: seconds that are no number are 0",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><timeout enabled=\"true\">soon</timeout></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"true\">0</timeout>"),
     {}},
    {"ControllerModeData: children of the time-out are not read",
     lifeOf<ControllerModeData>(),
     "4.10.0",
     "<reconfigure_controller_mode><timeout enabled=\"true\">45<default_focus_on_proceed>true"
     "</default_focus_on_proceed></timeout></reconfigure_controller_mode>",
     controllerMode("<timeout enabled=\"true\">45</timeout>"),
     {}},
};

INSTANTIATE_TEST_SUITE_P(ControllerMode, SectionFragments, ::testing::ValuesIn(controllerModeFragments));

struct TimeoutFixUpCase
{
    std::uint32_t seconds;
    std::uint32_t fixed;
};

class ControllerModeTimeoutFixUp : public ::testing::TestWithParam<TimeoutFixUpCase>
{};

// Seconds above 86400 are reset to 30, while 86400 itself and 0 are kept; so 86401 becomes 30.
TEST_P(ControllerModeTimeoutFixUp, PutsMoreThanADayBackToThirtySeconds)
{
    ControllerModeTimeoutData timeout;
    timeout.seconds = GetParam().seconds;
    timeout.fixUp();
    EXPECT_EQ(timeout.seconds, GetParam().fixed);
}

INSTANTIATE_TEST_SUITE_P(Table, ControllerModeTimeoutFixUp,
                         ::testing::Values(TimeoutFixUpCase{90000, 30}, TimeoutFixUpCase{86401, 30},
                                           TimeoutFixUpCase{86400, 86400}, TimeoutFixUpCase{0, 0}));

// The SID-block and TPM-clear dialogs keep observable fields in the same shape.
class ObservedTimeout : public DialogTimeoutData<ObservedTimeout, orvik::Property<bool>, orvik::Property<std::uint32_t>>
{
public:
    // These restrictions give the seconds a range up to 86400. With them, a fix-up turns 90000
    // into 0, as the test below checks.
    static const orvik::Restrictions<std::uint32_t> &secondsRestrictions()
    {
        static const orvik::Restrictions<std::uint32_t> restrictions{0, 86400, 0};
        return restrictions;
    }
};

TEST(DialogTimeouts, ObservedFieldsNotifyOnReadingAndFixUp)
{
    ObservedTimeout timeout;
    int calls = 0;
    // Both listeners share one counter, so its value counts every field notification together.
    timeout.enabled.addListener([&] { ++calls; });
    timeout.seconds.addListener([&] { ++calls; });
    testxml::ReaderAtRoot root("<timeout enabled=\"true\">90000</timeout>");
    timeout.read(root.reader);
    // Reading sets both fields, with one notification each; the out-of-range 90000 is not
    // corrected yet.
    EXPECT_EQ(calls, 2);
    // The fix-up changes only the seconds, which adds exactly one more notification.
    timeout.fixUp();
    EXPECT_EQ(timeout.seconds.get(), 0u);
    EXPECT_EQ(calls, 3);
    // The written form frames the single element with line breaks, the way its parent section
    // would lay it out.
    EXPECT_EQ(testsections::written(timeout), "\n<timeout enabled=\"true\">0</timeout>\n");
}

} // namespace
