#pragma once

#include "BatteryDischargeTestParams.h"
#include "BatteryTestParams.h"
#include "HardwareTestParams.h"
#include "HardwareTestParamsEx.h"
#include "KeyboardTestParams.h"
#include "MemoryTestParams.h"
#include "Property.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace orvik::image_preferences {

// What the hardware-test sections share: the list of "test" children, the four
// tests with parameters of their own, and the tests a section knows by its
// tables. A section derives from this first and from its `Base<T>` second
// (through `HardwareTestsSection<T>`), and is never destroyed through this
// base.
class BaseHardwareTestsData
{
public:
    // `enabledOnly`: the tests are written with their "enabled" flag alone.
    explicit BaseHardwareTestsData(bool enabledOnly);

    static std::string defaultTagName() { return "hardware_tests"; }

    virtual void disableNonAutomaticTests();
    virtual void disableAllTests();
    // The section's plain tests, its tests with sub-tests, and the product
    // versions from which some of them exist.
    virtual std::set<std::string> simpleTests() const = 0;
    virtual std::set<std::string> extendedTests() const = 0;
    virtual std::map<std::string, QString> testMinimumVersions() const = 0;
    // A "test" child whose key the section does not know.
    virtual void readOtherTest(const std::string &key, const QXmlStreamAttributes &attributes);
    // A key of the test list that the section does not know.
    virtual void writeOtherTest(QXmlStreamWriter &writer, const std::string &key) const;
    // Completes the test list, so that every test the section knows is offered.
    virtual void addMissingTests();
    // Gives the tests the bounds that decide whether a document receives them.
    virtual void applyVersions();
    // Completes the list, applies the versions and settles the memory test's
    // passes. Every section runs this one, also as its `Base<T>` fix-up.
    virtual void fixUp() = 0;

    Property<bool, bool> enabled;
    std::map<std::string, HardwareTestParams> tests;
    std::map<std::string, HardwareTestParamsEx> exTests;
    BatteryTestParams battery;
    BatteryDischargeTestParams batteryDischarge;
    KeyboardTestParams keyboard;
    MemoryTestParams memory;
    bool enabledOnly;
    // Every key in the order written: the document's order, then what the
    // fix-up added. A key no table names stays, and only the section's own
    // hooks decide whether it is written.
    std::vector<std::string> testKeys;

protected:
    ~BaseHardwareTestsData() = default;
    BaseHardwareTestsData(const BaseHardwareTestsData &) = default;
    BaseHardwareTestsData(BaseHardwareTestsData &&) = default;
    BaseHardwareTestsData &operator=(const BaseHardwareTestsData &) = default;
    BaseHardwareTestsData &operator=(BaseHardwareTestsData &&) = default;

    // The steps that the sections' `Base<T>` overrides run.
    bool readAttributes(QXmlStreamReader &reader);
    void readElement(QXmlStreamReader &reader);
    void writeContent(QXmlStreamWriter &writer) const;

    // Writes one test of the list, if the document knows it.
    static void writeTest(QXmlStreamWriter &writer, const std::string &key, const HardwareTestParams &test);
    template <typename Test>
    static void writeEntry(QXmlStreamWriter &writer, const std::string &key,
                           const std::map<std::string, Test> &entries);
    void forEachTest(const std::function<void(HardwareTestParams &)> &visit);
    void appendIfMissing(const std::string &key);
    template <typename Test>
    void addMissingTestsOf(const std::set<std::string> &keys, std::map<std::string, Test> &entries);
    bool hasTest(const std::string &key) const;
};

} // namespace orvik::image_preferences
