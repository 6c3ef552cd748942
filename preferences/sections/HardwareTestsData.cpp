/*
 * Adds the network test to the shared hardware-test section. The base handles the common tests,
 * and each override here extends it to network for reading, writing, disabling and adding a
 * missing entry. applyVersions gives the tests the document version together with their minimum,
 * so that isSupported can decide later what is written.
 */
#include "HardwareTestsData.h"

#include "HardwareTestTables.h"
#include "XmlVersionNumber.h"

namespace orvik::image_preferences {

using namespace hardware_test_tables;

void HardwareTestsData::disableNonAutomaticTests()
{
    BaseHardwareTestsData::disableNonAutomaticTests();
    // A network test marked automatic keeps its flags.
    if (!network.automatic)
        network.disable();
}

void HardwareTestsData::disableAllTests()
{
    BaseHardwareTestsData::disableAllTests();
    network.disable();
}

std::set<std::string> HardwareTestsData::simpleTests() const
{
    // These three return copies of the shared tables.
    return hardware_test_tables::simpleTests();
}

std::set<std::string> HardwareTestsData::extendedTests() const
{
    return hardware_test_tables::extendedTests();
}

std::map<std::string, QString> HardwareTestsData::testMinimumVersions() const
{
    return hardware_test_tables::testMinimumVersions();
}

void HardwareTestsData::readOtherTest(const std::string &key, const QXmlStreamAttributes &attributes)
{
    // Only the network key is handled here; any other key passed in is ignored.
    if (key == networkTest)
        network = NetworkTestParams(attributes);
}

void HardwareTestsData::writeOtherTest(QXmlStreamWriter &writer, const std::string &key) const
{
    if (key == networkTest)
        writeTest(writer, key, network);
}

void HardwareTestsData::addMissingTests()
{
    BaseHardwareTestsData::addMissingTests();
    // Network is appended after the base's tests if the document had no entry for it.
    appendIfMissing(networkTest);
}

void HardwareTestsData::applyVersions()
{
    const QVersionNumber &version = documentVersion();
    // Battery has no minimum version, while battery discharge needs 3.5.0.
    battery.setVersions(version, QVersionNumber());
    batteryDischarge.setVersions(version, parseXmlVersion(QStringLiteral("3.5.0")));
    const std::map<std::string, QString> minimumVersions = testMinimumVersions();
    // Tests without a listed minimum are not touched and keep whatever versions they had.
    for (auto &[key, test] : tests) {
        const auto minimum = minimumVersions.find(key);
        if (minimum != minimumVersions.end())
            test.setVersions(version, parseXmlVersion(minimum->second));
    }
    // Network needs 4.7.0, so an older document's isSupported is false for it.
    network.setVersions(version, parseXmlVersion(QStringLiteral("4.7.0")));
}

} // namespace orvik::image_preferences
