// The parameter objects of single hardware tests: their version bounds, the
// battery test's automatic flag and the sub-test letters.
#include "BatteryDischargeTestParams.h"
#include "BatteryTestParams.h"
#include "HardwareTestParams.h"
#include "HardwareTestParamsEx.h"
#include "HardwareTestTables.h"
#include "XmlTestUtils.h"
#include "XmlVersionNumber.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

using namespace orvik::image_preferences;

namespace {

// One row: a document version, and whether the battery test must come out automatic for it.
struct BatteryAutomaticCase
{
    const char *version;
    bool battery;
};

class BatteryAutomatic : public ::testing::TestWithParam<BatteryAutomaticCase>
{};

// setVersions gets the document version and an empty minimum. The battery test is automatic for an
// empty version and up to 4.7.9, but not from 4.8.0; the discharge test is never automatic. The
// 4.10.0 row checks that versions compare by number: as text, 4.10.0 would sort before 4.8.0.
TEST_P(BatteryAutomatic, FollowsTheVersionForTheBatteryTestOnly)
{
    BatteryTestParams battery(false, 60, hardware_test_tables::batteryThresholdRestrictions());
    BatteryDischargeTestParams discharge(false);
    const QVersionNumber version = parseXmlVersion(GetParam().version);
    battery.setVersions(version, QVersionNumber());
    discharge.setVersions(version, QVersionNumber());
    EXPECT_EQ(battery.automatic, GetParam().battery) << GetParam().version;
    EXPECT_FALSE(discharge.automatic) << GetParam().version;
}

INSTANTIATE_TEST_SUITE_P(Table, BatteryAutomatic,
                         ::testing::Values(BatteryAutomaticCase{"", true}, BatteryAutomaticCase{"4.7.9", true},
                                           BatteryAutomaticCase{"4.8.0", false},
                                           BatteryAutomaticCase{"4.10.0", false}));

// A document version, the test's minimum version, and whether isSupported must hold.
struct SupportCase
{
    const char *document;
    const char *minimum;
    bool written;
};

class TestVersionBounds : public ::testing::TestWithParam<SupportCase>
{};

// An empty minimum supports any document, but an empty document version fails any minimum. A
// document at 4.3 meets a minimum of 4.3.0, and 4.10.0 meets 4.7.0 by number.
TEST_P(TestVersionBounds, DecideWhetherTheTestIsWritten)
{
    const SupportCase &c = GetParam();
    HardwareTestParams test(false);
    test.setVersions(parseXmlVersion(c.document), parseXmlVersion(c.minimum));
    EXPECT_EQ(test.isSupported(), c.written) << c.document << " " << c.minimum;
}

INSTANTIATE_TEST_SUITE_P(Table, TestVersionBounds,
                         ::testing::Values(SupportCase{"4.2.0", "", true}, SupportCase{"", "", true},
                                           SupportCase{"4.2.0", "4.3.0", false}, SupportCase{"4.3", "4.3.0", true},
                                           SupportCase{"", "4.3.0", false}, SupportCase{"4.10.0", "4.7.0", true}));

// The tests attribute as given (null for none) and the letters expected in the output.
struct SubTestCase
{
    const char *tests;
    const char *written;
};

class SubTestLetters : public ::testing::TestWithParam<SubTestCase>
{};

// Only the letters W, R and B count, in any position of the input, and they are written in the
// order W, R, B: BW gives WB, RWB gives WRB, and xRx gives R. Lowercase letters are dropped.
// mandatory and auto are written as false by default.
TEST_P(SubTestLetters, AreReadAnywhereAndWrittenInTheirOwnOrder)
{
    QXmlStreamAttributes attributes;
    attributes.append("enabled", "true");
    // A null row leaves the attribute out altogether, and it still writes tests as empty, like the
    // empty-string row.
    if (GetParam().tests)
        attributes.append("tests", GetParam().tests);
    const HardwareTestParamsEx test(attributes, false);
    const std::string xml = testxml::writeDocument([&](QXmlStreamWriter &writer) {
                                writer.writeStartElement("test");
                                test.writeAttributes(writer);
                                writer.writeEndElement();
                            }).toStdString();
    EXPECT_EQ(xml, std::string("\n<test enabled=\"true\" mandatory=\"false\" auto=\"false\" tests=\"")
                       + GetParam().written + "\"/>\n");
}

INSTANTIATE_TEST_SUITE_P(Table, SubTestLetters,
                         ::testing::Values(SubTestCase{"BW", "WB"}, SubTestCase{"RWB", "WRB"}, SubTestCase{"", ""},
                                           SubTestCase{nullptr, ""}, SubTestCase{"wrb", ""}, SubTestCase{"xRx", "R"}));

} // namespace
