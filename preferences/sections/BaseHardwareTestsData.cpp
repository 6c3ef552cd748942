/*
 * Logic shared by the hardware-test sections. Reading turns each "test" child into a record chosen
 * by its key and records the key's order in testKeys. fixUp then appends the keys the section
 * knows but the document lacked, calls the version hook and settles the memory test's passes.
 * Writing walks testKeys in that order and dispatches each key the same way. The four tests with
 * parameter types of their own live in named members, and the table keys live in the two maps.
 */
#include "BaseHardwareTestsData.h"

#include "HardwareTestTables.h"
#include "XmlElementGuard.h"
#include "XmlFields.h"
#include "XmlListGuard.h"
#include "XmlReadWrite.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace orvik::image_preferences {

using namespace hardware_test_tables;

// Only the battery test takes extra arguments, its default threshold and its limits from the
// tables; the others take only the enabledOnly mode.
BaseHardwareTestsData::BaseHardwareTestsData(bool enabledOnly)
    : battery(enabledOnly, batteryDefaultThreshold, batteryThresholdRestrictions())
    , batteryDischarge(enabledOnly)
    , keyboard(enabledOnly)
    , memory(enabledOnly)
    , enabledOnly(enabledOnly)
{
}

void BaseHardwareTestsData::disableNonAutomaticTests()
{
    // Map entries are visited whether or not their key is in testKeys.
    forEachTest([](HardwareTestParams &test) {
        if (!test.automatic)
            test.disable();
    });
}

void BaseHardwareTestsData::disableAllTests()
{
    forEachTest([](HardwareTestParams &test) { test.disable(); });
}

void BaseHardwareTestsData::readOtherTest(const std::string &, const QXmlStreamAttributes &)
{
}

void BaseHardwareTestsData::writeOtherTest(QXmlStreamWriter &, const std::string &) const
{
}

void BaseHardwareTestsData::addMissingTests()
{
    // The four named tests are appended first, then the plain and extended keys in set order,
    // which is sorted. A document lacking keyboard and memory gets them appended in that order.
    for (const char *key : {batteryTest, batteryDischargeTest, keyboardTest, memoryTest})
        appendIfMissing(key);
    addMissingTestsOf(simpleTests(), tests);
    addMissingTestsOf(extendedTests(), exTests);
}

template <typename Test>
void BaseHardwareTestsData::addMissingTestsOf(const std::set<std::string> &keys, std::map<std::string, Test> &entries)
{
    for (const std::string &key : keys) {
        // Presence is judged by testKeys, not by the map, so a key that is already listed is
        // skipped even when its record is missing.
        if (!hasTest(key)) {
            // An entry that is already there is kept as it is.
            entries.emplace(key, Test(enabledOnly));
            testKeys.push_back(key);
        }
    }
}

void BaseHardwareTestsData::applyVersions()
{
}

void BaseHardwareTestsData::fixUp()
{
    addMissingTests();
    applyVersions();
    // This runs after applyVersions. A disabled memory test gets 0 passes, and an enabled one
    // passes its count through the pass limits' resetIfOutside.
    memory.passes = memory.enabled.get() ? memoryPassesRestrictions().resetIfOutside(memory.passes) : 0;
}

bool BaseHardwareTestsData::readAttributes(QXmlStreamReader &reader)
{
    enabled.set(readBoolAttribute(reader, QStringLiteral("enabled")));
    return false;
}

void BaseHardwareTestsData::readElement(QXmlStreamReader &reader)
{
    // Any child element not named "test" is ignored.
    if (reader.name() != QLatin1String("test"))
        return;
    // The key is the element's text, so the attributes are taken before the
    // text is read.
    const QXmlStreamAttributes attributes = reader.attributes();
    // A test whose text is broken off reads as an empty key.
    const std::string key = readOptionalTextElement(reader, QStringLiteral("test")).value_or(std::string());
    // The key is recorded before dispatch, so an unknown or empty key keeps its place. A repeated
    // plain key keeps its first map record but is listed twice and so written twice; a repeated
    // named key overwrites the member, and its last reading is written twice.
    testKeys.push_back(key);
    // Table keys are checked before the four named keys, so a table that names one of those sends
    // it to a map entry instead of the member.
    if (simpleTests().count(key))
        tests.emplace(key, HardwareTestParams(attributes, enabledOnly));
    else if (extendedTests().count(key))
        exTests.emplace(key, HardwareTestParamsEx(attributes, enabledOnly));
    else if (key == batteryTest)
        battery = BatteryTestParams(attributes, enabledOnly, batteryDefaultThreshold, batteryThresholdRestrictions());
    else if (key == batteryDischargeTest)
        batteryDischarge = BatteryDischargeTestParams(attributes, enabledOnly);
    else if (key == keyboardTest)
        keyboard = KeyboardTestParams(attributes, enabledOnly);
    else if (key == memoryTest)
        memory = MemoryTestParams(attributes, enabledOnly);
    else
        readOtherTest(key, attributes);
}

void BaseHardwareTestsData::writeContent(QXmlStreamWriter &writer) const
{
    // The section element itself carries the list form, since the section is a list of "test"
    // items.
    writeListAttributes(writer, QStringLiteral("test"));
    writeBoolAttribute(writer, QStringLiteral("enabled"), enabled.get(), true);
    // The tables are fetched once for the whole loop, not once for each key.
    const std::set<std::string> plain = simpleTests();
    const std::set<std::string> withSubTests = extendedTests();
    for (const std::string &key : testKeys) {
        if (plain.count(key))
            writeEntry(writer, key, tests);
        else if (withSubTests.count(key))
            writeEntry(writer, key, exTests);
        else if (key == batteryTest)
            writeTest(writer, key, battery);
        else if (key == batteryDischargeTest)
            writeTest(writer, key, batteryDischarge);
        else if (key == keyboardTest)
            writeTest(writer, key, keyboard);
        else if (key == memoryTest)
            writeTest(writer, key, memory);
        else
            writeOtherTest(writer, key);
    }
}

void BaseHardwareTestsData::writeTest(QXmlStreamWriter &writer, const std::string &key, const HardwareTestParams &test)
{
    // A test whose isSupported is false writes nothing, but its key stays in testKeys.
    if (!test.isSupported())
        return;
    XmlElementGuard element(writer, QStringLiteral("test"));
    test.writeAttributes(writer);
    // The key is written as the element's text after the attributes, matching how readElement
    // takes it.
    writer.writeCharacters(QString::fromStdString(key));
}

template <typename Test>
void BaseHardwareTestsData::writeEntry(QXmlStreamWriter &writer, const std::string &key,
                                       const std::map<std::string, Test> &entries)
{
    // A key whose record has gone (the list was edited from outside) keeps its
    // place, but there is nothing to write for it; the save goes on.
    const auto entry = entries.find(key);
    if (entry != entries.end())
        writeTest(writer, key, entry->second);
}

void BaseHardwareTestsData::forEachTest(const std::function<void(HardwareTestParams &)> &visit)
{
    for (auto &entry : tests)
        visit(entry.second);
    for (auto &entry : exTests)
        visit(entry.second);
    visit(battery);
    visit(batteryDischarge);
    visit(keyboard);
    visit(memory);
}

void BaseHardwareTestsData::appendIfMissing(const std::string &key)
{
    // A key already present keeps its position; only new keys are appended.
    if (!hasTest(key))
        testKeys.push_back(key);
}

bool BaseHardwareTestsData::hasTest(const std::string &key) const
{
    // This is a linear search, repeated for every key that addMissingTests offers.
    return std::find(testKeys.begin(), testKeys.end(), key) != testKeys.end();
}

} // namespace orvik::image_preferences
