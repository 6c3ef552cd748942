/*
 * Presents one Chromebook hardware-tests record to the UI as the section's switch plus eight
 * per-test models. The base class holds the switch and runs the given callback, which emits
 * enabledChanged. Battery, battery discharge, keyboard and memory bind to dedicated members of the
 * record. CPU, display, pointing devices and webcam are looked up by key in the record's tests
 * map. `bind` repoints every model at a new record, `notifyAll` re-emits them all, and `tests`
 * lists each model with its parameters for the base.
 */
#include "ChromebookHdwTestsModel.h"

#include "ModelConversions.h"

#include <utility>

namespace orvik::image_configuration::preferences {

using image_preferences::ChromebookHardwareTestsData;

// The four mapped models start with no record and get one only from bindMappedTests, after the
// dedicated members are bound.
ChromebookHdwTestsModel::ChromebookHdwTestsModel(ChromebookHardwareTestsData *data)
    : HdwTestsModelBase(data, [this] { emit enabledChanged(enabled()); })
    , m_battery(&data->battery)
    , m_batteryDischarge(&data->batteryDischarge)
    , m_cpu(nullptr)
    , m_display(nullptr)
    , m_keyboard(&data->keyboard)
    , m_memory(&data->memory)
    , m_pointingDevices(nullptr)
    , m_webcam(nullptr)
{
    bindMappedTests(data);
}

void ChromebookHdwTestsModel::bind(ChromebookHardwareTestsData *newData)
{
    HdwTestsModelBase::bind(newData);
    m_battery.bind(&newData->battery);
    m_batteryDischarge.bind(&newData->batteryDischarge);
    m_keyboard.bind(&newData->keyboard);
    m_memory.bind(&newData->memory);
    bindMappedTests(newData);
}

// A test missing from the document leaves its model without a record.
void ChromebookHdwTestsModel::bindMappedTests(ChromebookHardwareTestsData *data)
{
    // Each entry ties a model to its key in data->tests, so m_webcam gets the entry stored under
    // "webcam". A new plain test needs an entry here, in notifyAll and in tests.
    const std::pair<HdwTestModel *, const char *> simpleTests[] = {
        {&m_cpu, "cpu"}, {&m_display, "display"}, {&m_pointingDevices, "pointing_devices"}, {&m_webcam, "webcam"}};
    for (const auto &[model, key] : simpleTests)
        model->bind(findMappedValue(data->tests, key));
}

void ChromebookHdwTestsModel::notifyAll()
{
    // The switch is re-emitted first, then each of the eight test models re-emits its own
    // properties.
    emit enabledChanged(enabled());
    m_battery.notifyAll();
    m_batteryDischarge.notifyAll();
    m_cpu.notifyAll();
    m_display.notifyAll();
    m_keyboard.notifyAll();
    m_memory.notifyAll();
    m_pointingDevices.notifyAll();
    m_webcam.notifyAll();
}

auto ChromebookHdwTestsModel::tests() -> std::vector<Test>
{
    // The second item is the model's params() for battery, keyboard and memory. It is the nested
    // battery model's params() for the discharge test, and the model itself for the four plain
    // tests.
    return {
        {&m_battery, m_battery.params()},
        {&m_batteryDischarge, m_batteryDischarge.battery()->params()},
        {&m_cpu, &m_cpu},
        {&m_display, &m_display},
        {&m_keyboard, m_keyboard.params()},
        {&m_memory, m_memory.params()},
        {&m_pointingDevices, &m_pointingDevices},
        {&m_webcam, &m_webcam},
    };
}

} // namespace orvik::image_configuration::preferences
