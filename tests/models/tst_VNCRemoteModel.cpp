/*
 * Checks VNCRemoteModel against the VNCRemoteData section it wraps. A mode switch resets the port
 * to that mode's default, and the port is clamped into 1..65535. The switch and host name are
 * stored and signalled through the section's own listeners. notifyAll re-announces every property,
 * then the password's text and encryption flag through the separate object that password()
 * returns. bind moves all listening to the new section.
 */
#include "SignalLog.h"
#include "VNCRemoteModel.h"

#include <gtest/gtest.h>

namespace {

using namespace orvik::image_preferences;
using orvik::image_configuration::preferences::VNCRemoteModel;
using Log = QStringList;

// One mode write: the stored mode and port before it, the integer passed to setMode, and the mode,
// port and signals expected after it.
struct ModeCase
{
    VNCRemoteType from;
    std::uint32_t port;
    int written;
    VNCRemoteType mode;
    std::uint32_t storedPort;
    Log signalsEmitted;
};

class VNCRemoteMode : public ::testing::TestWithParam<ModeCase>
{};

TEST_P(VNCRemoteMode, ANewModeTakesItsDefaultPortAndAnythingElseKeepsThePort)
{
    VNCRemoteData section;
    section.mode.set(GetParam().from);
    // The port is a plain field set without notification, unlike mode, so no signal is logged
    // before the model exists.
    section.port = GetParam().port;
    VNCRemoteModel model(&section);
    SignalLog log(&model);

    // setMode takes an int, which lets the table feed values that name no mode, such as -1 or
    // VNCR_TOTAL.
    model.setMode(GetParam().written);
    EXPECT_EQ(section.mode.get(), GetParam().mode);
    EXPECT_EQ(section.port, GetParam().storedPort);
    EXPECT_EQ(log.take(), GetParam().signalsEmitted);
}

// Traced: a viewer on 6000 switched to repeater ends on 5500, and a repeater switched to viewer
// ends on 5900. Writing the current mode changes nothing and emits nothing. An invalid value
// re-emits the stored mode and leaves the port alone.
INSTANTIATE_TEST_SUITE_P(
    Modes, VNCRemoteMode,
    ::testing::Values(
        ModeCase{VNCRT_VIEWER, 6000, VNCRT_REPEATER, VNCRT_REPEATER, 5500, {"modeChanged(1)", "portChanged(5500)"}},
        ModeCase{VNCRT_REPEATER, 6000, VNCRT_VIEWER, VNCRT_VIEWER, 5900, {"modeChanged(0)", "portChanged(5900)"}},
        // Already on its default port, the port is shown all the same.
        ModeCase{VNCRT_REPEATER, 5900, VNCRT_VIEWER, VNCRT_VIEWER, 5900, {"modeChanged(0)", "portChanged(5900)"}},
        ModeCase{VNCRT_VIEWER, 6000, VNCRT_VIEWER, VNCRT_VIEWER, 6000, {}},
        // No mode: the stored one is shown again so that a selector snaps back.
        ModeCase{VNCRT_VIEWER, 6000, -1, VNCRT_VIEWER, 6000, {"modeChanged(0)"}},
        ModeCase{VNCRT_REPEATER, 6000, VNCR_TOTAL, VNCRT_REPEATER, 6000, {"modeChanged(1)"}}));

// written is the value passed to setPort; stored is what the section must hold after clamping.
struct PortCase
{
    unsigned int written;
    std::uint32_t stored;
};

class VNCRemotePort : public ::testing::TestWithParam<PortCase>
{};

TEST_P(VNCRemotePort, IsClampedInto1To65535AndAlwaysShown)
{
    VNCRemoteData section;
    VNCRemoteModel model(&section);
    SignalLog log(&model);

    model.setPort(GetParam().written);
    EXPECT_EQ(section.port, GetParam().stored);
    // Every write emits portChanged with the stored value, even when it was clamped; 70000, for
    // example, is stored and shown as 65535.
    EXPECT_EQ(log.take(), Log{QStringLiteral("portChanged(%1)").arg(GetParam().stored)});
}

INSTANTIATE_TEST_SUITE_P(Ports, VNCRemotePort,
                         ::testing::Values(PortCase{0, 1}, PortCase{1, 1}, PortCase{5901, 5901}, PortCase{5900, 5900},
                                           PortCase{65535, 65535}, PortCase{70000, 65535}));

TEST(VNCRemoteFields, SwitchAndHostNameAreAnnouncedOnceThroughTheSection)
{
    VNCRemoteData section;
    VNCRemoteModel model(&section);
    SignalLog log(&model);

    model.setEnabled(true);
    model.setEnabled(true);
    model.setRepeaterHostname(QStringLiteral("vnc-repeater.lab.example"));
    model.setRepeaterHostname(QStringLiteral("vnc-repeater.lab.example"));
    // On a fresh section, resetPort stores and announces 5900, the same port the viewer mode takes
    // in the mode table.
    model.resetPort();
    EXPECT_TRUE(section.enabled.get());
    EXPECT_EQ(section.repeaterHostname.get(), "vnc-repeater.lab.example");
    EXPECT_EQ(log.take(),
              (Log{"enabledChanged(true)", "repeaterHostnameChanged(vnc-repeater.lab.example)", "portChanged(5900)"}));
    // The bounds the UI reads are the same range that setPort clamps into.
    EXPECT_EQ(std::make_pair(model.minPort(), model.maxPort()), std::make_pair(1u, 65535u));
}

TEST(VNCRemoteNotify, AnnouncesEveryPropertyThenThePassword)
{
    VNCRemoteData section;
    section.enabled.set(true);
    section.mode.set(VNCRT_REPEATER);
    section.repeaterHostname.set("repeater");
    section.port = 5501;
    section.password.value.set("secret");
    VNCRemoteModel model(&section);
    SignalLog log(&model);
    // The password is a separate object with its own signals, so it needs its own log.
    SignalLog passwordLog(model.password());

    model.notifyAll();
    // The four model properties come first, in this order, and only then the password's text and
    // its encrypted flag.
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "modeChanged(1)", "repeaterHostnameChanged(repeater)",
                               "portChanged(5501)"}));
    EXPECT_EQ(passwordLog.take(), (Log{"textChanged(secret)", "encryptedChanged(false)"}));
}

TEST(VNCRemoteBind, TheNewSectionAnswersOnceAndTheOldOneIsSilent)
{
    VNCRemoteData first;
    VNCRemoteData second;
    VNCRemoteModel model(&first);
    model.bind(&second);
    SignalLog log(&model);
    SignalLog passwordLog(model.password());

    // None of these writes to the section the model was bound away from reach either log.
    first.enabled.set(true);
    first.mode.set(VNCRT_REPEATER);
    first.password.value.set("old");
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(passwordLog.take(), Log{});

    second.enabled.set(true);
    second.mode.set(VNCRT_REPEATER);
    second.repeaterHostname.set("repeater");
    second.password.value.set("new");
    // The port is never set here, so no portChanged appears. The password still emits its text
    // first, then its flag.
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "modeChanged(1)", "repeaterHostnameChanged(repeater)"}));
    EXPECT_EQ(passwordLog.take(), (Log{"textChanged(new)", "encryptedChanged(false)"}));
}

} // namespace
