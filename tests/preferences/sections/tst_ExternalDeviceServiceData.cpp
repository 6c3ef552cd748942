// ExternalDeviceServiceData with the ChromebookHardwareTestsData it holds.
#include "ExternalDeviceServiceData.h"
#include "HardwareTestTables.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;
using testsections::written;

namespace {

// Each Chromebook test as a fresh section writes it, in the order completion uses, indented four
// spaces to sit inside external_device_service. All tests are off; battery is at 60, discharge at
// 50 for 600 seconds, and memory has 0 passes. Only enabled and a test's own parameters appear,
// never mandatory or auto. Several cases below expect entry 1 or entry 3 unchanged, because a read
// value fell back to its default.
const std::string defaultTests[] = {
    "    <test enabled=\"false\" threshold=\"60\">battery</test>\n",
    "    <test enabled=\"false\" threshold=\"50\" duration=\"600\">battery_discharge</test>\n",
    "    <test enabled=\"false\">keyboard</test>\n",
    "    <test enabled=\"false\" passes=\"0\">memory</test>\n",
    "    <test enabled=\"false\">cpu</test>\n",
    "    <test enabled=\"false\">display</test>\n",
    "    <test enabled=\"false\">pointing_devices</test>\n",
    "    <test enabled=\"false\">webcam</test>\n",
};

// The written Chromebook tests after the fix-up: the tests a document listed,
// in its order, then every other test completed in the fixed order.
std::string chromebookTests(const std::vector<std::pair<std::string, std::string>> &listed = {},
                            const char *enabled = "false")
{
    // The section's enabled attribute is the only varying part of the opening tag; type and key
    // are always written.
    std::string xml = std::string("  <hardware_tests type=\"array\" key=\"test\" enabled=\"") + enabled + "\">\n";
    // Keys the caller listed, so that completion skips them. Listed lines are appended one per
    // pair, so a key given twice, as in the duplicate-cpu case, is written twice but is never also
    // completed.
    std::set<std::string> keys;
    for (const auto &[key, line] : listed) {
        keys.insert(key);
        xml += line;
    }
    for (const std::string &line : defaultTests) {
        // The key is the text between the first '>' and the last '<'. For the cpu line, the first
        // '>' ends the opening tag (no attribute value holds a '>') and the last '<' starts the
        // closing tag, which leaves "cpu".
        const auto key = line.substr(line.find('>') + 1, line.rfind('<') - line.find('>') - 1);
        if (!keys.count(key))
            xml += line;
    }
    // The closing tag is indented two spaces, one level less than the tests.
    return xml + "  </hardware_tests>\n";
}

// The whole expected section: enabled first, then the caller's port lines, then the test list, all
// inside external_device_service and after a leading newline. Ports are passed as ready text
// because the cases differ in whether an https_port line is written at all.
std::string service(const std::string &ports, const std::string &tests = chromebookTests(),
                    const char *enabled = "false")
{
    return std::string("\n<external_device_service>\n  <enabled>") + enabled + "</enabled>\n" + ports + tests
           + "</external_device_service>\n";
}

// Both ports at their defaults, 80 and 443. Cases with no port, port 0 or a port above 65535
// expect this.
const std::string defaultPorts = "  <port>80</port>\n  <https_port>443</https_port>\n";
const std::string httpsDefault = "  <https_port>443</https_port>\n";

// Input wrapper that puts tests inside the hardware_tests element nested in
// external_device_service. In the top-level-list case, a hardware_tests element beside the service
// is not read into the Chromebook tests, and they stay at their defaults.
std::string withTests(const std::string &tests)
{
    return "<external_device_service><hardware_tests type=\"array\" key=\"test\">" + tests
           + "</hardware_tests></external_device_service>";
}

// Each entry holds a label, the section under test, the document version, the input and the
// expected written text, then a list. The list holds the https_port line exactly where the
// expected text has one and is empty otherwise. At 4.6.0 and 3.2.0 no https_port is written, even
// when the input gives 8443. Ports out of range fall back rather than clamp: 70000 becomes 80, not
// 65535. Battery thresholds clamp instead: 0 becomes 1, 250 becomes 90 for discharge and 100 for
// battery. An empty threshold takes the default.
const Fragment serviceFragments[] = {
    {"ExternalDeviceServiceData: ports and tests away from their defaults",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     "<external_device_service><enabled>true</enabled><port>8080</port><https_port>8443</https_port>"
     "<hardware_tests type=\"array\" key=\"test\" enabled=\"true\">"
     "<test enabled=\"true\" threshold=\"75\">battery</test><test enabled=\"true\">webcam</test>"
     "</hardware_tests></external_device_service>",
     service("  <port>8080</port>\n  <https_port>8443</https_port>\n",
             chromebookTests({{"battery", "    <test enabled=\"true\" threshold=\"75\">battery</test>\n"},
                              {"webcam", "    <test enabled=\"true\">webcam</test>\n"}},
                             "true"),
             "true"),
     {"  <https_port>8443</https_port>\n"}},
    {"ExternalDeviceServiceData: HTTPS port left out before 4.7.0",
     lifeOf<ExternalDeviceServiceData>(),
     "4.6.0",
     "<external_device_service><https_port>8443</https_port></external_device_service>",
     service("  <port>80</port>\n"),
     {}},
    {"ExternalDeviceServiceData: port 0 goes back to 80, HTTPS port 0 to 443",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     "<external_device_service><port>0</port><https_port>0</https_port></external_device_service>",
     service(defaultPorts),
     {httpsDefault}},
    {"ExternalDeviceServiceData: ports above 65535 go back to their defaults",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     "<external_device_service><port>70000</port><https_port>65536</https_port></external_device_service>",
     service(defaultPorts),
     {httpsDefault}},
    {"ExternalDeviceServiceData: a port that is no number goes back to 80",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     "<external_device_service><port>abc</port><https_port>65535</https_port></external_device_service>",
     service("  <port>80</port>\n  <https_port>65535</https_port>\n"),
     {"  <https_port>65535</https_port>\n"}},
    {"ExternalDeviceServiceData: the top-level test list is no Chromebook test list",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     "<external_device_service><port>8080</port></external_device_service>"
     "<hardware_tests enabled=\"true\"><test enabled=\"true\">cpu</test></hardware_tests>",
     service("  <port>8080</port>\n" + httpsDefault),
     {httpsDefault}},

    {"ChromebookHardwareTestsData: only enabled is written of the flags, the keyboard without its layout",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test enabled=\"true\" mandatory=\"true\" auto=\"true\" formfactor=\"laptop\" language=\"de\">"
               "keyboard</test><test enabled=\"true\" mandatory=\"true\" auto=\"true\">cpu</test>"),
     service(defaultPorts, chromebookTests({{"keyboard", "    <test enabled=\"true\">keyboard</test>\n"},
                                            {"cpu", "    <test enabled=\"true\">cpu</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: battery thresholds are clamped into their ranges",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test threshold=\"0\">battery</test><test threshold=\"250\">battery_discharge</test>"),
     service(defaultPorts,
             chromebookTests({{"battery", "    <test enabled=\"false\" threshold=\"1\">battery</test>\n"},
                              {"battery_discharge", "    <test enabled=\"false\" threshold=\"90\" duration=\"600\">"
                                                    "battery_discharge</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a battery threshold above 100 is 100, an empty one the default",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test threshold=\"250\">battery</test><test threshold=\"\">battery_discharge</test>"),
     service(defaultPorts,
             chromebookTests({{"battery", "    <test enabled=\"false\" threshold=\"100\">battery</test>\n"},
                              {"battery_discharge", defaultTests[1]}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a discharge under a minute lasts the default ten",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test duration=\"59\">battery_discharge</test>"),
     service(defaultPorts, chromebookTests({{"battery_discharge", defaultTests[1]}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a discharge of exactly a minute is one minute",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test duration=\"60\">battery_discharge</test>"),
     service(defaultPorts, chromebookTests({{"battery_discharge", "    <test enabled=\"false\" threshold=\"50\" "
                                                                  "duration=\"60\">battery_discharge</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a discharge of two hours is cut to one",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test duration=\"7200\">battery_discharge</test>"),
     service(defaultPorts, chromebookTests({{"battery_discharge", "    <test enabled=\"false\" threshold=\"50\" "
                                                                  "duration=\"3600\">battery_discharge</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a discharge counts whole minutes",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test duration=\"3599\">battery_discharge</test>"),
     service(defaultPorts, chromebookTests({{"battery_discharge", "    <test enabled=\"false\" threshold=\"50\" "
                                                                  "duration=\"3540\">battery_discharge</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: memory passes out of range become 1 while the test runs",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test enabled=\"true\" passes=\"150\">memory</test>"),
     service(defaultPorts, chromebookTests({{"memory", "    <test enabled=\"true\" passes=\"1\">memory</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: memory passes are 0 while the test is off",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test enabled=\"false\" passes=\"5\">memory</test>"),
     service(defaultPorts, chromebookTests({{"memory", defaultTests[3]}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a test it does not know stays listed but is not written",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test enabled=\"true\">bios_logo</test><test enabled=\"true\">network</test>"),
     service(defaultPorts),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: a test listed twice is written twice, with the first record",
     lifeOf<ExternalDeviceServiceData>(),
     "4.7.0",
     withTests("<test enabled=\"true\">cpu</test><test enabled=\"false\">cpu</test>"),
     service(defaultPorts, chromebookTests({{"cpu", "    <test enabled=\"true\">cpu</test>\n"},
                                            {"cpu", "    <test enabled=\"true\">cpu</test>\n"}})),
     {httpsDefault}},
    {"ChromebookHardwareTestsData: written also for 3.2.0, with no test bounded by version",
     lifeOf<ExternalDeviceServiceData>(),
     "3.2.0",
     withTests("<test enabled=\"true\">display</test>"),
     service("  <port>80</port>\n", chromebookTests({{"display", "    <test enabled=\"true\">display</test>\n"}})),
     {}},
};

// Each table entry becomes one case of the shared SectionFragments suite. Discharge durations keep
// whole minutes between 60 and 3600 seconds: 3599 gives 59 × 60 = 3540, and 7200 is cut to 3600. A
// value of 59 falls back to the default 600. Memory passes of 150 become 1 while the test is
// enabled, and any count becomes 0 while it is off.
INSTANTIATE_TEST_SUITE_P(ExternalDeviceService, SectionFragments, ::testing::ValuesIn(serviceFragments));

// Two passes of disabling run on a section read from a document. There cpu is enabled and
// mandatory, and webcam is the same but also automatic. The listeners record the order in which
// cpu's flags change.
TEST(ChromebookTests, DisablingClearsMandatoryBeforeEnabledAndSparesAutomaticTests)
{
    ExternalDeviceServiceData service;
    testxml::ReaderAtRoot root(
        QByteArray::fromStdString(withTests("<test enabled=\"true\" mandatory=\"true\">cpu</test>"
                                            "<test enabled=\"true\" mandatory=\"true\" auto=\"true\">webcam</test>")));
    service.read(root.reader);
    // fixUp runs after read so that the tests map is complete before entries are looked up by key.
    service.fixUp();
    ChromebookHardwareTestsData &tests = service.hardwareTests;
    std::vector<std::string> events;
    HardwareTestParams &cpu = tests.tests.at("cpu");
    // Records whether mandatory was still set at the moment enabled changed. An "enabled before
    // mandatory" event would therefore show the wrong clearing order.
    cpu.enabled.addListener([&] { events.push_back(cpu.mandatory.get() ? "enabled before mandatory" : "enabled"); });
    cpu.mandatory.addListener([&] { events.push_back("mandatory"); });

    // cpu is not automatic, so mandatory must be cleared first and then enabled. webcam, marked
    // auto, keeps enabled.
    tests.disableNonAutomaticTests();
    EXPECT_EQ(events, (std::vector<std::string>{"mandatory", "enabled"}));
    EXPECT_TRUE(tests.tests.at("webcam").enabled.get());

    // disableAllTests reaches automatic tests too and clears both of webcam's flags.
    tests.disableAllTests();
    EXPECT_FALSE(tests.tests.at("webcam").enabled.get());
    EXPECT_FALSE(tests.tests.at("webcam").mandatory.get());
    // cpu was already off, so the second pass must raise no new event on it.
    EXPECT_EQ(events.size(), 2u);
}

// Listeners registered on one object fire for changes made through a copy, both for the section
// flag and for a single test's flag. After a move, only the new object fires them.
TEST(ChromebookTests, CopyNotifiesTheSameListenersAndMoveHandsThemOver)
{
    ExternalDeviceServiceData service;
    int calls = 0;
    service.hardwareTests.enabled.addListener([&] { ++calls; });
    service.hardwareTests.battery.enabled.addListener([&] { ++calls; });

    // The copy's flags carry the original's listeners, so both sets below count, which gives 2.
    ExternalDeviceServiceData copy = service;
    copy.hardwareTests.enabled.set(true);
    copy.hardwareTests.battery.enabled.set(true);
    EXPECT_EQ(calls, 2);

    ExternalDeviceServiceData moved = std::move(service);
    // The moved-from object keeps no listeners: setting its flag leaves the count at 2.
    service.hardwareTests.enabled.set(true);
    EXPECT_EQ(calls, 2);
    moved.hardwareTests.enabled.set(true);
    moved.hardwareTests.battery.enabled.set(true);
    // Both of moved's flags reach the listeners: 2 + 2 = 4.
    EXPECT_EQ(calls, 4);
}

// A hardware-test section with every kind of test, as the top-level section
// has them: plain tests, tests with sub-tests, and one more test that only
// the section itself knows.
class SampleTestsSection : public HardwareTestsSection<SampleTestsSection>
{
public:
    SampleTestsSection() : HardwareTestsSection<SampleTestsSection>(false, QString()) {}

    // wifi and cpu are completed as plain tests. Although wifi is named first here, the expected
    // output completes cpu before it.
    std::set<std::string> simpleTests() const override { return {"wifi", "cpu"}; }
    // Tests with sub-test letters. Each is written with a tests attribute, which is empty when the
    // document gave none, as optical_devices shows.
    std::set<std::string> extendedTests() const override { return {"usb_ports", "optical_devices"}; }
    // No minimum versions, so no test is withheld whatever the document's version.
    std::map<std::string, QString> testMinimumVersions() const override { return {}; }
    // Only the key "extra" is kept here, with its targets attribute. For any other key, such as
    // "nonsense", nothing is stored, and the expected output has no line for it.
    void readOtherTest(const std::string &key, const QXmlStreamAttributes &attributes) override
    {
        if (key == "extra")
            extraTargets = attributes.value("targets").toString();
    }
    // Writes "extra" with its targets alone, with no enabled, mandatory or auto, which matches its
    // expected line. Other keys write nothing.
    void writeOtherTest(QXmlStreamWriter &writer, const std::string &key) const override
    {
        if (key == "extra") {
            writer.writeStartElement("test");
            writer.writeAttribute("targets", extraTargets);
            writer.writeCharacters("extra");
            writer.writeEndElement();
        }
    }

    // Targets read for the "extra" test; empty until a document supplies them.
    QString extraTargets;
};

// The document's own tests come first, in its order, and the unknown "nonsense" is dropped. The
// rest follow: battery, battery_discharge, memory, then cpu and wifi, then optical_devices.
// usb_ports and keyboard are not repeated. Unlike the Chromebook list, every test here writes
// mandatory and auto, and usb_ports' letters BW come out as WB.
TEST(HardwareTestsSections, CompleteTheListInTheFixedOrderAfterTheDocumentsOwn)
{
    SampleTestsSection section;
    testxml::ReaderAtRoot root(
        "<hardware_tests enabled=\"true\">"
        "<test enabled=\"true\" mandatory=\"true\" tests=\"BW\">usb_ports</test>"
        "<test targets=\"10.0.0.1\">extra</test>"
        "<test enabled=\"true\" auto=\"true\" formfactor=\"laptop\" language=\"de\">keyboard</test>"
        "<test enabled=\"true\">nonsense</test>"
        "</hardware_tests>");
    section.read(root.reader);
    section.fixUp();
    // The keyboard keeps formfactor and language here, whereas the Chromebook section drops its
    // layout.
    EXPECT_EQ(testsections::written(section),
              "\n<hardware_tests type=\"array\" key=\"test\" enabled=\"true\">\n"
              "  <test enabled=\"true\" mandatory=\"true\" auto=\"false\" tests=\"WB\">usb_ports</test>\n"
              "  <test targets=\"10.0.0.1\">extra</test>\n"
              "  <test enabled=\"true\" mandatory=\"false\" auto=\"true\" formfactor=\"laptop\" language=\"de\">"
              "keyboard</test>\n"
              "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\" threshold=\"60\">battery</test>\n"
              "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\" threshold=\"50\" duration=\"600\">"
              "battery_discharge</test>\n"
              "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\" passes=\"0\">memory</test>\n"
              "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\">cpu</test>\n"
              "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\">wifi</test>\n"
              "  <test enabled=\"false\" mandatory=\"false\" auto=\"false\" tests=\"\">optical_devices</test>\n"
              "</hardware_tests>\n");
}

} // namespace
