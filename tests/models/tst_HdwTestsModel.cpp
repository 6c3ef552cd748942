// The models of whole hardware-test sections (HdwTestsModel and
// ChromebookHdwTestsModel, over HdwTestsModelBase): every test reached by its
// property, and the tests switched off and back on with the section only when
// the user switches it.
#include "DocumentTestUtils.h"
#include "ExternalDeviceServiceModel.h"
#include "HdwTestsModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvik::image_configuration::preferences;
using orvik::ImagePreferences;
using Log = QStringList;

// The property names of HdwTestsModel in the order the records table and the refresh test walk
// them.
const std::vector<const char *> hardwareTestNames{
    "battery",        "batteryDischarge", "biosLogo",    "cpu",         "display",
    "keyboard",       "memory",           "microphone",  "motherboard", "network",
    "opticalDevices", "pointingDevices",  "simPresence", "sound",       "speaker",
    "touchscreen",    "usbPorts",         "webcam",      "wifi"};
// The tests that ChromebookHdwTestsModel exposes, a subset of the names above.
const std::vector<const char *> chromebookTestNames{"battery", "batteryDischarge", "cpu",   "display", "keyboard",
                                                    "memory",  "pointingDevices",  "webcam"};

QObject *child(QObject *model, const char *name)
{
    // QVariant::value<QObject *>() gives null when the property is missing or holds no object.
    return model->property(name).value<QObject *>();
}

// The flags of a test, as the widgets reach them.
QObject *flagsOf(QObject *test)
{
    // Three shapes are handled. A plain test model carries its own flags, a test with sub-values
    // keeps them under params, and batteryDischarge keeps them under battery then params.
    if (test->metaObject()->indexOfProperty("required") >= 0)
        return test;
    if (test->metaObject()->indexOfProperty("params") >= 0)
        return child(test, "params");
    return child(child(test, "battery"), "params");
}

// "cpu+!" is on and required, "cpu+" on, "cpu-" off.
std::vector<std::string> testStates(QObject *section, const std::vector<const char *> &names)
{
    // One entry per name, in the order given, so two calls can be compared position by position.
    std::vector<std::string> states;
    for (const char *name : names) {
        QObject *flags = flagsOf(child(section, name));
        states.push_back(std::string(name) + (flags->property("enabled").toBool() ? "+" : "-")
                         + (flags->property("required").toBool() ? "!" : ""));
    }
    return states;
}

std::string document(const std::string &body)
{
    // Wraps a configuration body in the root element the parser reads.
    return "<root><kelmora type=\"orvik-preferences\" version=\"4.10\"/><configuration>" + body
           + "</configuration></root>";
}

// A workflow runs only the automatic tests.
const std::string manualProcess = "<processes type=\"array\" key=\"process\"><process>workflow</process>"
                                  "<process>auto</process><process>semi</process>"
                                  "<process selected=\"true\">manual</process></processes>";
// A report per drive, which a manual process with RAID passthrough allows.
const std::string perDrive = manualProcess
                             + "<raid><enable_passthrough>true</enable_passthrough></raid>"
                               "<report><per_drive>true</per_drive></report>";

std::string mixedTests(bool sectionOn)
{
    // Only eight tests are listed. The others take the parser's defaults, so batteryDischarge, for
    // one, starts off. Cpu is required and on, the tests that are not required are on, and display
    // is required but off.
    return std::string("<hardware_tests enabled=\"") + (sectionOn ? "true" : "false") + "\">"
           + "<test enabled=\"true\">battery</test>"
             "<test enabled=\"true\" mandatory=\"true\">cpu</test>"
             "<test enabled=\"true\">keyboard</test>"
             // Required but kept off by the document: no switch turns it on.
             "<test enabled=\"false\" mandatory=\"true\">display</test>"
             "<test enabled=\"true\" passes=\"2\">memory</test>"
             "<test enabled=\"true\" targets=\"10.0.0.1\">network</test>"
             "<test enabled=\"true\" tests=\"W\">usb_ports</test>"
             "<test enabled=\"true\">webcam</test>"
             "</hardware_tests>";
}

// Either section model over its document, reached the way QML reaches it.
struct Section
{
    const char *name;
    // Builds the section's document with its switch set as requested.
    std::function<std::string(bool sectionOn)> xml;
    std::vector<const char *> testNames;
    std::function<QObject *(ImagePreferences &)> makeModel;
    // What the controller does after a load: bind, then refresh.
    std::function<void(QObject *, ImagePreferences &)> bindAndRefresh;
    // The section's own switch in the document, used to read it and to set it behind the model's
    // back.
    std::function<orvik::Property<bool, bool> &(ImagePreferences &)> switchOf;
};

// The plain section, under the manual process.
const Section hardwareTests{"HardwareTests", [](bool on) { return document(manualProcess + mixedTests(on)); },
                            hardwareTestNames,
                            [](ImagePreferences &doc) -> QObject * { return new HdwTestsModel(&doc.hardwareTests); },
                            [](QObject *model, ImagePreferences &doc) {
                                auto *section = static_cast<HdwTestsModel *>(model);
                                section->bind(&doc.hardwareTests);
                                section->notifyAll();
                            },
                            [](ImagePreferences &doc) -> auto &{return doc.hardwareTests.enabled;
} // namespace
}
;

// The Chromebook tests stay on only with a report per drive.
const Section chromebookTests{
    "ChromebookTests",
    [](bool on) {
        return document(perDrive + "<external_device_service>" + mixedTests(on) + "</external_device_service>");
    },
    chromebookTestNames,
    [](ImagePreferences &doc) -> QObject * {
        // The section nested in external_device_service, opened with a report per drive.
        return new ChromebookHdwTestsModel(&doc.externalDeviceService.hardwareTests);
    },
    [](QObject *model, ImagePreferences &doc) {
        auto *section = static_cast<ChromebookHdwTestsModel *>(model);
        section->bind(&doc.externalDeviceService.hardwareTests);
        section->notifyAll();
    },
    [](ImagePreferences &doc) -> auto &{return doc.externalDeviceService.hardwareTests.enabled;
}
}
;

class HdwTestsSwitch : public ::testing::TestWithParam<Section>
{
protected:
    void open(bool sectionOn)
    {
        // The assert confirms that the document really came with the requested switch. The log is
        // attached after the model is built, so any signal sent during construction is not
        // captured.
        doc = testdocument::parse(GetParam().xml(sectionOn));
        ASSERT_EQ(GetParam().switchOf(*doc).get(), sectionOn);
        model.reset(GetParam().makeModel(*doc));
        log = std::make_unique<SignalLog>(model.get());
    }

    std::vector<std::string> states() { return testStates(model.get(), GetParam().testNames); }
    // The switch is written through the QObject property, the same way QML writes it.
    void setEnabled(bool on) { model->setProperty("enabled", on); }

    // Members are destroyed in reverse order, so the log goes first, then the model, then the
    // document the model points into.
    std::unique_ptr<ImagePreferences> doc;
    std::unique_ptr<QObject> model;
    std::unique_ptr<SignalLog> log;
};

TEST_P(HdwTestsSwitch, OffSwitchesOffEveryTestButTheRequiredAndOnRestoresExactlyThoseThatWereOn)
{
    open(true);
    const auto before = states();
    // At least one test must be on and not required; otherwise switching the section off would
    // prove nothing.
    ASSERT_NE(std::count_if(before.begin(), before.end(), [](const std::string &s) { return s.back() == '+'; }), 0);

    setEnabled(false);
    const auto off = states();
    for (std::size_t i = 0; i < off.size(); ++i) {
        const bool required = before[i].back() == '!';
        // A required test must keep its state exactly. Every other test must read off.
        EXPECT_TRUE(required ? off[i] == before[i] : off[i].back() == '-') << off[i];
    }
    EXPECT_FALSE(GetParam().switchOf(*doc).get());
    EXPECT_EQ(log->take(), Log{"enabledChanged(false)"});

    setEnabled(true);
    // Switching back on restores each test that was on and nothing more, and the whole cycle emits
    // only the two switch lines.
    EXPECT_EQ(states(), before);
    EXPECT_EQ(log->take(), Log{"enabledChanged(true)"});
}

TEST_P(HdwTestsSwitch, EachTestKeepsItsStateOnItsModel)
{
    open(true);
    setEnabled(false);
    for (const char *name : GetParam().testNames) {
        QObject *test = child(model.get(), name);
        ASSERT_TRUE(test->property("previousEnabled").isValid()) << name;
    }
    // Webcam was on before the switch-off, and batteryDischarge, absent from the document, was
    // off.
    EXPECT_TRUE(child(model.get(), "webcam")->property("previousEnabled").toBool());
    EXPECT_FALSE(child(model.get(), "batteryDischarge")->property("previousEnabled").toBool());
}

TEST_P(HdwTestsSwitch, OnWithoutASwitchOffSinceTheBindChangesNoTest)
{
    open(false);
    const auto before = states();
    // No switch-off was kept, so turning the section on only writes the switch.
    setEnabled(true);
    EXPECT_EQ(states(), before);
    EXPECT_TRUE(GetParam().switchOf(*doc).get());
}

// The refresh after a load announces the section's switch; the tests of a
// document that comes with the section off must stay as they came.
TEST_P(HdwTestsSwitch, BindingAndRefreshingASectionThatIsOffChangesNoTest)
{
    open(false);
    // The serialised document is compared afterwards to show the refresh wrote nothing back.
    const std::string written = testdocument::toXml(*doc);
    const auto before = states();
    GetParam().bindAndRefresh(model.get(), *doc);
    EXPECT_EQ(log->take().first(), "enabledChanged(false)");
    EXPECT_EQ(states(), before);
    EXPECT_EQ(testdocument::toXml(*doc), written);
}

// A document rule that switches the section off (a report per drive) leaves
// the tests to the user.
TEST_P(HdwTestsSwitch, TheSectionSwitchedOffElsewhereChangesNoTest)
{
    open(true);
    const auto before = states();
    // Only the document's switch is written here; the model's setter is not used.
    GetParam().switchOf(*doc).set(false);
    EXPECT_EQ(log->take(), Log{"enabledChanged(false)"});
    EXPECT_EQ(states(), before);
}

// States kept before a load belong to the old document.
TEST_P(HdwTestsSwitch, ALoadForgetsTheStatesKeptBeforeIt)
{
    open(true);
    setEnabled(false);
    auto next = testdocument::parse(GetParam().xml(false));
    // The old document stays alive until the bind has moved the model off it.
    GetParam().bindAndRefresh(model.get(), *next);
    doc = std::move(next);
    const auto before = states();
    setEnabled(true);
    // The states kept before the load are gone, so turning the section on changes none of the new
    // document's tests.
    EXPECT_EQ(states(), before);
}

TEST_P(HdwTestsSwitch, AfterALoadTheTestsEditTheNewDocument)
{
    open(true);
    const std::string previous = testdocument::toXml(*doc);
    auto next = testdocument::parse(GetParam().xml(true));
    GetParam().bindAndRefresh(model.get(), *next);
    // Each test is switched on in the new document.
    for (const char *name : GetParam().testNames)
        flagsOf(child(model.get(), name))->setProperty("enabled", true);
    for (const std::string &state : states())
        EXPECT_EQ(state.find('+'), state.size() - (state.back() == '!' ? 2 : 1)) << state;
    // The old document must read exactly as before, and the new one must differ.
    EXPECT_EQ(testdocument::toXml(*doc), previous);
    EXPECT_NE(testdocument::toXml(*next), previous);
}

INSTANTIATE_TEST_SUITE_P(Sections, HdwTestsSwitch, ::testing::Values(hardwareTests, chromebookTests),
                         [](const auto &info) { return std::string(info.param.name); });

// Each property edits the record of its test.
TEST(HdwTestsRecords, EachTestPropertyEditsTheTestOfItsName)
{
    // An empty configuration, so every record starts from the parser's defaults.
    auto doc = testdocument::parse(document(""));
    HdwTestsModel model(&doc->hardwareTests);
    orvik::image_preferences::HardwareTestsData &section = doc->hardwareTests;
    const std::vector<std::pair<const char *, orvik::image_preferences::HardwareTestParams *>> records{
        {"battery", &section.battery},
        {"batteryDischarge", &section.batteryDischarge},
        {"biosLogo", &section.tests.at("bios_logo")},
        {"cpu", &section.tests.at("cpu")},
        {"display", &section.tests.at("display")},
        {"keyboard", &section.keyboard},
        {"memory", &section.memory},
        {"microphone", &section.tests.at("microphone")},
        {"motherboard", &section.tests.at("motherboard")},
        {"network", &section.network},
        {"opticalDevices", &section.exTests.at("optical_devices")},
        {"pointingDevices", &section.tests.at("pointing_devices")},
        {"simPresence", &section.tests.at("sim_presence")},
        {"sound", &section.tests.at("sound")},
        {"speaker", &section.tests.at("speaker")},
        {"touchscreen", &section.tests.at("touchscreen")},
        {"usbPorts", &section.exTests.at("usb_ports")},
        {"webcam", &section.tests.at("webcam")},
        {"wifi", &section.tests.at("wifi")},
    };
    ASSERT_EQ(records.size(), hardwareTestNames.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto &[name, record] = records[i];
        // The pairs must follow hardwareTestNames, so a missing or misplaced pair fails here.
        ASSERT_STREQ(name, hardwareTestNames[i]);
        flagsOf(child(&model, name))->setProperty("enabled", true);
        EXPECT_TRUE(record->enabled.get()) << name;
        for (const auto &[otherName, other] : records)
            EXPECT_EQ(other->enabled.get(), other == record) << name << " reached " << otherName;
        // The record is switched off again in the document before the next pair is checked.
        record->enabled.set(false);
    }
}

TEST(HdwTestsRecords, OpticalDevicesKeepOneSubTestAndUsbPortsNeedNone)
{
    auto doc = testdocument::parse(document("<hardware_tests><test tests=\"W\">optical_devices</test>"
                                            "<test tests=\"W\">usb_ports</test></hardware_tests>"));
    HdwTestsModel model(&doc->hardwareTests);
    // The write sub-test is cleared on both. Optical devices keep one sub-test, so read comes
    // back; USB ports do not, so nothing is set.
    model.opticalDevices()->setWriteTestEnabled(false);
    model.usbPorts()->setWriteTestEnabled(false);
    EXPECT_TRUE(doc->hardwareTests.exTests.at("optical_devices").readTestEnabled);
    EXPECT_FALSE(doc->hardwareTests.exTests.at("usb_ports").readTestEnabled);
}

TEST(HdwTestsRefresh, AnnouncesTheSwitchThenEveryTestInTableOrder)
{
    auto doc = testdocument::parse(document(manualProcess + mixedTests(true)));
    HdwTestsModel model(&doc->hardwareTests);
    SignalLog sectionLog(&model);
    std::vector<std::unique_ptr<SignalLog>> testLogs;
    for (const char *name : hardwareTestNames)
        testLogs.push_back(std::make_unique<SignalLog>(flagsOf(child(&model, name))));

    // The section announces only its switch. Each test's flags give three lines, one per flag, as
    // the single-test refresh does.
    model.notifyAll();
    EXPECT_EQ(sectionLog.take(), Log{"enabledChanged(true)"});
    for (std::size_t i = 0; i < testLogs.size(); ++i)
        EXPECT_EQ(testLogs[i]->take().size(), 3) << hardwareTestNames[i];
}

TEST(ExternalDeviceService, SwitchWritesThroughAndTheChromebookTestsFollowALoad)
{
    auto first = testdocument::parse(document(perDrive));
    auto second = testdocument::parse(document(perDrive
                                               + "<external_device_service><hardware_tests enabled=\"true\">"
                                                 "<test enabled=\"true\">webcam</test></hardware_tests>"
                                                 "</external_device_service>"));
    ExternalDeviceServiceModel model(&first->externalDeviceService);
    SignalLog log(&model);
    SignalLog chromebookLog(model.chromebookHdwTests());

    // The repeated equal value is silent.
    model.setEnabled(true);
    EXPECT_TRUE(first->externalDeviceService.enabled.get());
    model.setEnabled(true);
    EXPECT_EQ(log.take(), Log{"enabledChanged(true)"});

    model.bind(&second->externalDeviceService);
    model.notifyAll();
    // The second document does not set the service's switch, so it reads false. Ports 80 and 443
    // are the values the refresh is expected to report for it.
    EXPECT_EQ(log.take(), (Log{"enabledChanged(false)", "portChanged(80)", "httpsPortChanged(443)"}));
    EXPECT_EQ(chromebookLog.take(), Log{"enabledChanged(true)"});
    EXPECT_TRUE(model.chromebookHdwTests()->webcam()->enabled());
    model.chromebookHdwTests()->cpu()->setEnabled(true);
    // The cpu edit reaches only the second document's record.
    EXPECT_TRUE(second->externalDeviceService.hardwareTests.tests.at("cpu").enabled.get());
    EXPECT_FALSE(first->externalDeviceService.hardwareTests.tests.at("cpu").enabled.get());
}

} // namespace
