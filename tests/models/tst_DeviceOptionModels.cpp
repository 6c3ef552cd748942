// The device option models (CdEjectModel, DeviceEnrollmentDetectionModel,
// ExternalDeviceServiceModel, FingerprintModel, FormatDiskModel, HotplugModel,
// RaidModel): clamped ports and time-out, the fingerprint's location following
// the bootable report, the enabled switches, plain flags and the file-system
// choice, each against the section it edits.
#include "CdEjectModel.h"
#include "DeviceEnrollmentDetectionModel.h"
#include "ExternalDeviceServiceModel.h"
#include "FingerprintModel.h"
#include "FormatDiskModel.h"
#include "HotplugModel.h"
#include "ImagePreferences.h"
#include "RaidModel.h"
#include "SignalLog.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace orvik::image_configuration::preferences;
using Log = QStringList;

// A parsed document, so that the document's own rules (the bootable report
// moving the fingerprint) are in force as in the tool.
std::unique_ptr<orvik::ImagePreferences> document(const std::string &sections = {})
{
    // Wraps the given sections in a root that holds the kelmora header and a configuration
    // element, then parses the bytes; an empty argument yields an empty configuration element.
    const std::string xml = "<root><kelmora type=\"orvik-preferences\" version=\"4.10\"/><configuration>" + sections
                            + "</configuration></root>";
    return std::make_unique<orvik::ImagePreferences>(std::vector<std::uint8_t>(xml.begin(), xml.end()), false, false);
}

// The models of one document, each with its signal log.
struct DeviceModels
{
    // All three models edit sections of this one document, parsed with port 8080, https port 8443,
    // time-out 45 and location 4096, which are the values the reset test expects to be
    // re-announced.
    std::unique_ptr<orvik::ImagePreferences> doc =
        document("<external_device_service><port>8080</port><https_port>8443</https_port></external_device_service>"
                 "<hotplug><timeout>45</timeout></hotplug><fingerprint><location>4096</location></fingerprint>");
    ExternalDeviceServiceModel service{&doc->externalDeviceService};
    HotplugModel hotplug{&doc->hotplug};
    FingerprintModel fingerprint{&doc->fingerprint};
    // Each log is attached after its model is built, so nothing the constructor might emit is
    // recorded.
    SignalLog serviceLog{&service};
    SignalLog hotplugLog{&hotplug};
    SignalLog fingerprintLog{&fingerprint};

    // Joins the logs in a fixed order of service, hotplug, then fingerprint, rather than in
    // emission order; each take also empties its log, which the repeated takes in the tests rely
    // on.
    Log take() { return serviceLog.take() + hotplugLog.take() + fingerprintLog.take(); }
};

// One clamped number: what is written, what the section then holds, and the
// one signal that announces it.
struct ClampCase
{
    const char *name;
    // Writes through the model's setter; the quint64 is narrowed to the setter's own parameter
    // type where needed.
    std::function<void(DeviceModels &, quint64)> write;
    std::function<quint64(const orvik::ImagePreferences &)> stored;
    // written may lie outside the range, and expected is what clamping must leave; for example,
    // 70000 written as a port is stored as 65535.
    quint64 written;
    quint64 expected;
    const char *signal;
};

class ClampedNumbers : public ::testing::TestWithParam<ClampCase>
{};

TEST_P(ClampedNumbers, StoreTheClampedValueAndAnnounceItEveryTime)
{
    const ClampCase &c = GetParam();
    DeviceModels models;
    // The signal carries the clamped value, not the written one, so writing a port of 0 announces
    // portChanged(1).
    const Log announced{QString::fromLatin1(c.signal) + "(" + QString::number(c.expected) + ")"};

    c.write(models, c.written);
    EXPECT_EQ(c.stored(*models.doc), c.expected);
    EXPECT_EQ(models.take(), announced);

    // An unchanged value is announced too, so a field that showed another
    // text is corrected.
    c.write(models, c.expected);
    EXPECT_EQ(models.take(), announced);
}

// The port and time-out setters take quint32, and every row for them stays below 2^32, so the
// narrowing keeps the value; setLocation gets the full quint64, which the 1000000000000 row needs.
const auto setPort = [](DeviceModels &m, quint64 v) { m.service.setPort(static_cast<quint32>(v)); };
const auto setHttpsPort = [](DeviceModels &m, quint64 v) { m.service.setHttpsPort(static_cast<quint32>(v)); };
const auto setTimeout = [](DeviceModels &m, quint64 v) { m.hotplug.setTimeout(static_cast<quint32>(v)); };
const auto setLocation = [](DeviceModels &m, quint64 v) { m.fingerprint.setLocation(v); };
const auto port = [](const orvik::ImagePreferences &d) -> quint64 { return d.externalDeviceService.port; };
const auto httpsPort = [](const orvik::ImagePreferences &d) -> quint64 { return d.externalDeviceService.httpsPort; };
const auto timeout = [](const orvik::ImagePreferences &d) -> quint64 { return d.hotplug.timeout; };
const auto location = [](const orvik::ImagePreferences &d) -> quint64 { return d.fingerprint.location; };

// The rows cover zero, past-the-top and in-range values: ports clamp into 1..65535, the time-out
// into 30..86400, and the location into 0..999999999999, where 0 is already the minimum and stays.
INSTANTIATE_TEST_SUITE_P(
    Limits, ClampedNumbers,
    ::testing::Values(ClampCase{"PortZero", setPort, port, 0, 1, "portChanged"},
                      ClampCase{"PortAboveRange", setPort, port, 70000, 65535, "portChanged"},
                      ClampCase{"PortInside", setPort, port, 8081, 8081, "portChanged"},
                      ClampCase{"HttpsPortZero", setHttpsPort, httpsPort, 0, 1, "httpsPortChanged"},
                      ClampCase{"HttpsPortAboveRange", setHttpsPort, httpsPort, 70000, 65535, "httpsPortChanged"},
                      ClampCase{"HttpsPortTop", setHttpsPort, httpsPort, 65535, 65535, "httpsPortChanged"},
                      ClampCase{"TimeoutBelowRange", setTimeout, timeout, 10, 30, "timeoutChanged"},
                      ClampCase{"TimeoutAboveRange", setTimeout, timeout, 86401, 86400, "timeoutChanged"},
                      ClampCase{"TimeoutTop", setTimeout, timeout, 86400, 86400, "timeoutChanged"},
                      ClampCase{"LocationAboveRange", setLocation, location, 1000000000000ULL, 999999999999ULL,
                                "locationChanged"},
                      ClampCase{"LocationZero", setLocation, location, 0, 0, "locationChanged"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeviceOptionLimits, AreThePublishedRanges)
{
    DeviceModels m;
    EXPECT_EQ(std::make_pair(m.service.minPort(), m.service.maxPort()), std::make_pair(1u, 65535u));
    EXPECT_EQ(std::make_pair(m.service.minHttpsPort(), m.service.maxHttpsPort()), std::make_pair(1u, 65535u));
    EXPECT_EQ(std::make_pair(m.hotplug.minTimeout(), m.hotplug.maxTimeout()), std::make_pair(30u, 86400u));
    EXPECT_EQ(m.fingerprint.minLocation(), 0u);
    EXPECT_EQ(m.fingerprint.maxLocation(), 999999999999ULL);
    // The location's maximum is also published as a decimal string of twelve nines.
    EXPECT_EQ(m.fingerprint.maxLocationString(), "999999999999");
}

TEST(DeviceOptionResets, ReannounceTheStoredValueOnly)
{
    DeviceModels m;
    // Each reset re-emits the value the section already holds; the section keeps its parsed number
    // afterwards, as the port check shows.
    m.service.resetPort();
    m.service.resetHttpsPort();
    m.hotplug.resetTimeout();
    m.fingerprint.resetLocation();
    EXPECT_EQ(m.take(),
              (Log{"portChanged(8080)", "httpsPortChanged(8443)", "timeoutChanged(45)", "locationChanged(4096)"}));
    EXPECT_EQ(m.doc->externalDeviceService.port, 8080u);
}

// The bootable report claims the first 200 sectors: the location moves out of
// them before the field learns the new minimum, so it never judges the old
// location against the new range.
TEST(FingerprintMinimum, FollowsTheBootableReportLocationFirst)
{
    auto doc = document("<fingerprint><enabled>true</enabled><location>0</location></fingerprint>");
    FingerprintModel model(&doc->fingerprint);
    SignalLog log(&model);

    // The bootable report is switched on in the document, not through the model, and this raises
    // the minimum to 200; the location of 0 is moved first, so locationChanged precedes
    // minLocationChanged.
    doc->bootableReport.enabled.set(true);
    EXPECT_EQ(doc->fingerprint.location, 200u);
    EXPECT_EQ(log.take(), (Log{"locationChanged(200)", "minLocationChanged(200)"}));

    // 100 is below the new minimum, so it is clamped to 200 and announced even though the stored
    // value does not change.
    model.setLocation(100);
    EXPECT_EQ(log.take(), Log{"locationChanged(200)"});

    // Turning the report off drops the minimum back to 0 but leaves the location at 200.
    doc->bootableReport.enabled.set(false);
    EXPECT_EQ(doc->fingerprint.location, 200u);
    EXPECT_EQ(log.take(), (Log{"locationChanged(200)", "minLocationChanged(0)"}));
}

// One text a user might type, whether the document has the bootable report enabled, and the two
// range answers the model must give for that text.
struct LocationText
{
    const char *text;
    bool bootableReport;
    bool belowMinimum;
    bool aboveMaximum;
};

class FingerprintLocationText : public ::testing::TestWithParam<LocationText>
{};

TEST_P(FingerprintLocationText, IsJudgedAgainstTheCurrentRange)
{
    const LocationText &c = GetParam();
    // With the report enabled the range starts at 200, otherwise at 0; the maximum is 999999999999
    // either way.
    auto doc = document(c.bootableReport ? "<bootable_report><enabled>true</enabled></bootable_report>" : "");
    FingerprintModel model(&doc->fingerprint);
    EXPECT_EQ(model.lessThanMinLocation(c.text), c.belowMinimum);
    EXPECT_EQ(model.greaterThanMaxLocation(c.text), c.aboveMaximum);
}

// Text that is not a number, including the empty string, counts as below the minimum only when the
// minimum is 200, not when it is 0, and it never counts as above the maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, FingerprintLocationText,
    ::testing::Values(LocationText{"1000000000000", false, false, true},
                      LocationText{"999999999999", false, false, false}, LocationText{"199", true, true, false},
                      LocationText{"200", true, false, false}, LocationText{"abc", true, true, false},
                      LocationText{"abc", false, false, false}, LocationText{"", true, true, false}));

// Both the fingerprint and the bootable report are enabled here, so the announced minimum is 200,
// and it comes before the location of 4096.
TEST(FingerprintNotifyAll, AnnouncesSwitchMinimumThenLocation)
{
    auto doc = document("<fingerprint><enabled>true</enabled><location>4096</location></fingerprint>"
                        "<bootable_report><enabled>true</enabled></bootable_report>");
    FingerprintModel model(&doc->fingerprint);
    SignalLog log(&model);
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "minLocationChanged(200)", "locationChanged(4096)"}));
}

// Every change of a section's switch reaches the model once, whoever makes it
// (the model's setter, a reader, another rule of the document), and after a
// bind only the new section's switch does.
struct SwitchCase
{
    // field reaches the section's enabled property, make builds the model on that section of a
    // given document, set calls the model's setEnabled, and bind rebinds the model to the same
    // section of another document.
    const char *name;
    std::function<orvik::Property<bool, bool> &(orvik::ImagePreferences &)> field;
    std::function<std::unique_ptr<QObject>(orvik::ImagePreferences &)> make;
    std::function<void(QObject &, bool)> set;
    std::function<void(QObject &, orvik::ImagePreferences &)> bind;
};

// Builds a SwitchCase from a model type and a pointer to its section member, so all four rows
// share the same lambdas; the static_casts in set and bind rely on make having built an M.
template <typename M, typename Section>
SwitchCase switchCase(const char *name, Section orvik::ImagePreferences::*section)
{
    return {name,
            [section](orvik::ImagePreferences &d) -> orvik::Property<bool, bool> & { return (d.*section).enabled; },
            [section](orvik::ImagePreferences &d) { return std::unique_ptr<QObject>(new M(&(d.*section))); },
            [](QObject &model, bool on) { static_cast<M &>(model).setEnabled(on); },
            [section](QObject &model, orvik::ImagePreferences &d) { static_cast<M &>(model).bind(&(d.*section)); }};
}

class EnabledSwitch : public ::testing::TestWithParam<SwitchCase>
{};

TEST_P(EnabledSwitch, ReachesTheModelOnceFromTheSetterAndFromTheBoundSectionOnly)
{
    const SwitchCase &c = GetParam();
    auto first = document();
    auto second = document();
    // The model is held as a QObject, so one test body covers every model type.
    const auto model = c.make(*first);
    SignalLog log(model.get());

    c.set(*model, true);
    EXPECT_TRUE(c.field(*first).get());
    EXPECT_EQ(log.take(), Log{"enabledChanged(true)"});
    // A repeated true is silent, unlike the clamped numbers, which announce every write.
    c.set(*model, true);
    EXPECT_EQ(log.take(), Log{});

    c.bind(*model, *second);
    // After the bind, a change to the first document's switch must not reach the model.
    c.field(*first).set(false);
    EXPECT_EQ(log.take(), Log{});
    c.field(*second).set(true);
    // The single signal shows that second's switch was off before and that its change reaches the
    // rebound model once.
    EXPECT_EQ(log.take(), Log{"enabledChanged(true)"});
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EnabledSwitch,
    ::testing::Values(switchCase<HotplugModel>("Hotplug", &orvik::ImagePreferences::hotplug),
                      switchCase<FormatDiskModel>("FormatDisk", &orvik::ImagePreferences::formatDisk),
                      switchCase<FingerprintModel>("Fingerprint", &orvik::ImagePreferences::fingerprint),
                      switchCase<ExternalDeviceServiceModel>("ExternalDeviceService",
                                                             &orvik::ImagePreferences::externalDeviceService)),
    [](const auto &info) { return std::string(info.param.name); });

// Plain flags are stored and announced directly; an equal value says nothing.
struct FlagCase
{
    const char *name;
    std::function<bool &(orvik::ImagePreferences &)> field;
    std::function<std::unique_ptr<QObject>(orvik::ImagePreferences &)> make;
    // A Qt property name used through setProperty and property; its signal is expected to be this
    // name followed by Changed.
    const char *property;
};

// Returns a factory that builds model M over one section of whatever document it is given.
template <typename M, typename Section>
std::function<std::unique_ptr<QObject>(orvik::ImagePreferences &)> maker(Section orvik::ImagePreferences::*section)
{
    return [section](orvik::ImagePreferences &d) { return std::unique_ptr<QObject>(new M(&(d.*section))); };
}

class PlainFlags : public ::testing::TestWithParam<FlagCase>
{};

TEST_P(PlainFlags, AreStoredAndAnnouncedOnChangeOnly)
{
    const FlagCase &c = GetParam();
    auto doc = document();
    const auto model = c.make(*doc);
    SignalLog log(model.get());

    // setProperty returns true only for a property declared to Qt's meta-object system, so a
    // misspelt name stops the test here instead of failing the checks below.
    ASSERT_TRUE(model->setProperty(c.property, true));
    EXPECT_TRUE(c.field(*doc));
    EXPECT_EQ(log.take(), Log{QString::fromLatin1(c.property) + "Changed(true)"});
    // The second, equal write must add nothing to the log; property then reads the stored true
    // back.
    model->setProperty(c.property, true);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(model->property(c.property), QVariant(true));
}

using orvik::ImagePreferences;
// In the persistent-software row the Qt property is persistentSoftwareEnabled while the section
// field is persistentSoftware, so the row's property and field names differ.
INSTANTIATE_TEST_SUITE_P(
    Flags, PlainFlags,
    ::testing::Values(FlagCase{"AfterBoot", [](ImagePreferences &d) -> bool & { return d.cdEject.afterBoot; },
                               maker<CdEjectModel>(&ImagePreferences::cdEject), "afterBoot"},
                      FlagCase{"AfterErasure", [](ImagePreferences &d) -> bool & { return d.cdEject.afterErasure; },
                               maker<CdEjectModel>(&ImagePreferences::cdEject), "afterErasure"},
                      FlagCase{"AfterReport", [](ImagePreferences &d) -> bool & { return d.cdEject.afterReport; },
                               maker<CdEjectModel>(&ImagePreferences::cdEject), "afterReport"},
                      FlagCase{"AtShutdown", [](ImagePreferences &d) -> bool & { return d.cdEject.atShutdown; },
                               maker<CdEjectModel>(&ImagePreferences::cdEject), "atShutdown"},
                      FlagCase{
                          "PersistentSoftware",
                          [](ImagePreferences &d) -> bool & { return d.deviceEnrollmentDetection.persistentSoftware; },
                          maker<DeviceEnrollmentDetectionModel>(&ImagePreferences::deviceEnrollmentDetection),
                          "persistentSoftwareEnabled"},
                      FlagCase{"Passthrough", [](ImagePreferences &d) -> bool & { return d.raid.enablePassthrough; },
                               maker<RaidModel>(&ImagePreferences::raid), "enablePassthrough"}),
    [](const auto &info) { return std::string(info.param.name); });

// The logical disks are hidden by the document's rules too; the model hears
// every change of the switch.
TEST(RaidLogicalDisks, AnnounceEveryChangeOfTheSwitch)
{
    auto doc = document();
    RaidModel model(&doc->raid);
    SignalLog log(&model);
    // The first setter call and the document's own set to false each produce one signal; the
    // model's later false equals the stored value and stays silent.
    model.setShowLogicalDisks(true);
    doc->raid.showLogicalDisks.set(false);
    model.setShowLogicalDisks(false);
    EXPECT_EQ(log.take(), (Log{"showLogicalDisksChanged(true)", "showLogicalDisksChanged(false)"}));
}

// written is passed to setFsType, stored is the type the section must then hold, and announced
// lists the signals expected.
struct FileSystemCase
{
    quint32 written;
    quint32 stored;
    Log announced;
};

class FileSystemChoice : public ::testing::TestWithParam<FileSystemCase>
{};

// A number that names no file system is refused: the document would write it
// as "Unknown". The refusal re-announces the stored choice so a combo snaps back.
TEST_P(FileSystemChoice, TakesOnlyTheThreeFileSystems)
{
    const FileSystemCase &c = GetParam();
    // fat32 parses to type 1, as the silent row writing 1 shows.
    auto doc = document("<format_disk><type>fat32</type></format_disk>");
    FormatDiskModel model(&doc->formatDisk);
    SignalLog log(&model);
    model.setFsType(c.written);
    EXPECT_EQ(doc->formatDisk.type, c.stored);
    EXPECT_EQ(log.take(), c.announced);
}

// 0 and 2 are accepted and announced, 1 equals the stored choice and stays silent, and 3 and the
// largest quint32 are refused and re-announce 1.
INSTANTIATE_TEST_SUITE_P(Types, FileSystemChoice,
                         ::testing::Values(FileSystemCase{2, 2, {"fsTypeChanged(2)"}},
                                           FileSystemCase{0, 0, {"fsTypeChanged(0)"}}, FileSystemCase{1, 1, {}},
                                           FileSystemCase{3, 1, {"fsTypeChanged(1)"}},
                                           FileSystemCase{static_cast<quint32>(-1), 1, {"fsTypeChanged(1)"}}));

TEST(DeviceOptionNotifyAll, AnnouncesEveryPropertyInTableOrder)
{
    auto doc =
        document("<cd_eject><after_boot>true</after_boot></cd_eject>"
                 "<external_device_service><port>8080</port><https_port>8443</https_port></external_device_service>"
                 "<hotplug><timeout>45</timeout></hotplug><format_disk><type>ntfs</type></format_disk>"
                 "<raid><enable_passthrough>true</enable_passthrough></raid>"
                 "<device_enrollment_detection><persistent_software>true</persistent_software>"
                 "</device_enrollment_detection>");
    CdEjectModel cdEject(&doc->cdEject);
    ExternalDeviceServiceModel service(&doc->externalDeviceService);
    HotplugModel hotplug(&doc->hotplug);
    FormatDiskModel formatDisk(&doc->formatDisk);
    RaidModel raid(&doc->raid);
    DeviceEnrollmentDetectionModel enrollment(&doc->deviceEnrollmentDetection);
    // Pairs each model, as the QObject its log watches, with a call to its own notifyAll, so one
    // loop can log them in turn.
    const std::pair<QObject *, std::function<void()>> models[] = {
        {&cdEject, [&] { cdEject.notifyAll(); }}, {&service, [&] { service.notifyAll(); }},
        {&hotplug, [&] { hotplug.notifyAll(); }}, {&formatDisk, [&] { formatDisk.notifyAll(); }},
        {&raid, [&] { raid.notifyAll(); }},       {&enrollment, [&] { enrollment.notifyAll(); }}};
    Log all;
    for (const auto &[model, notify] : models) {
        // A fresh log is attached just before each notifyAll, so the combined list runs in model
        // order and, within a model, in that model's property order.
        SignalLog log(model);
        notify();
        all += log.take();
    }
    // Fields the document leaves out are announced as false, a section with a switch announces
    // enabledChanged before its other properties, and ntfs is announced as file-system type 2.
    EXPECT_EQ(all, (Log{"afterBootChanged(true)", "afterErasureChanged(false)", "afterReportChanged(false)",
                        "atShutdownChanged(false)", "enabledChanged(false)", "portChanged(8080)",
                        "httpsPortChanged(8443)", "enabledChanged(false)", "timeoutChanged(45)",
                        "enabledChanged(false)", "fsTypeChanged(2)", "showLogicalDisksChanged(false)",
                        "enablePassthroughChanged(true)", "persistentSoftwareEnabledChanged(true)"}));
}

} // namespace
