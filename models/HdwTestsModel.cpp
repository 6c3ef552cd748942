/*
 * Builds the hardware-tests section from five fixed test records and fourteen looked up by key in
 * the document's tests and exTests maps. Fixed ones bind to members of the record. Keyed ones
 * start with nullptr and get their record from bindMappedTests, at construction and on each bind.
 * tests() gives the base one entry per test, pairing its model with the HdwTestModel holding its
 * flags.
 */
#include "HdwTestsModel.h"

#include "ModelConversions.h"

#include <utility>

namespace orvik::image_configuration::preferences {

using image_preferences::HardwareTestsData;

// data must not be null: the fixed sub-models are built from addresses of its members.
HdwTestsModel::HdwTestsModel(HardwareTestsData *data)
    : HdwTestsModelBase(data, [this] { emit enabledChanged(enabled()); })
    , m_battery(&data->battery)
    , m_batteryDischarge(&data->batteryDischarge)
    , m_biosLogo(nullptr)
    , m_cpu(nullptr)
    , m_display(nullptr)
    , m_keyboard(&data->keyboard)
    , m_memory(&data->memory)
    , m_microphone(nullptr)
    , m_motherboard(nullptr)
    , m_network(&data->network)
    , m_opticalDevices(nullptr, true)
    , m_pointingDevices(nullptr)
    , m_simPresence(nullptr)
    , m_sound(nullptr)
    , m_speaker(nullptr)
    , m_touchscreen(nullptr)
    , m_usbPorts(nullptr, false)
    , m_webcam(nullptr)
    , m_wifi(nullptr)
{
    bindMappedTests(data);
}

void HdwTestsModel::bind(HardwareTestsData *newData)
{
    HdwTestsModelBase::bind(newData);
    m_battery.bind(&newData->battery);
    m_batteryDischarge.bind(&newData->batteryDischarge);
    m_keyboard.bind(&newData->keyboard);
    m_memory.bind(&newData->memory);
    m_network.bind(&newData->network);
    bindMappedTests(newData);
}

// A test missing from the document leaves its model without a record.
void HdwTestsModel::bindMappedTests(HardwareTestsData *data)
{
    // Each pair ties a member to its key in data->tests. The two extended tests use the separate
    // exTests map below.
    const std::pair<HdwTestModel *, const char *> simpleTests[] = {
        {&m_biosLogo, "bios_logo"},
        {&m_cpu, "cpu"},
        {&m_display, "display"},
        {&m_microphone, "microphone"},
        {&m_motherboard, "motherboard"},
        {&m_pointingDevices, "pointing_devices"},
        {&m_simPresence, "sim_presence"},
        {&m_sound, "sound"},
        {&m_speaker, "speaker"},
        {&m_touchscreen, "touchscreen"},
        {&m_webcam, "webcam"},
        {&m_wifi, "wifi"},
    };
    for (const auto &[model, key] : simpleTests)
        model->bind(findMappedValue(data->tests, key));
    m_opticalDevices.bind(findMappedValue(data->exTests, "optical_devices"));
    m_usbPorts.bind(findMappedValue(data->exTests, "usb_ports"));
}

void HdwTestsModel::notifyAll()
{
    emit enabledChanged(enabled());
    m_battery.notifyAll();
    m_batteryDischarge.notifyAll();
    m_biosLogo.notifyAll();
    m_cpu.notifyAll();
    m_display.notifyAll();
    m_keyboard.notifyAll();
    m_memory.notifyAll();
    m_microphone.notifyAll();
    m_motherboard.notifyAll();
    m_network.notifyAll();
    m_opticalDevices.notifyAll();
    m_pointingDevices.notifyAll();
    m_simPresence.notifyAll();
    m_sound.notifyAll();
    m_speaker.notifyAll();
    m_touchscreen.notifyAll();
    m_usbPorts.notifyAll();
    m_webcam.notifyAll();
    m_wifi.notifyAll();
}

auto HdwTestsModel::tests() -> std::vector<Test>
{
    // Entries follow the member order. The second element is the flags model: the test itself for
    // plain tests and its params() for composite ones. Battery discharge goes one level further,
    // through battery()->params().
    return {
        {&m_battery, m_battery.params()},
        {&m_batteryDischarge, m_batteryDischarge.battery()->params()},
        {&m_biosLogo, &m_biosLogo},
        {&m_cpu, &m_cpu},
        {&m_display, &m_display},
        {&m_keyboard, m_keyboard.params()},
        {&m_memory, m_memory.params()},
        {&m_microphone, &m_microphone},
        {&m_motherboard, &m_motherboard},
        {&m_network, m_network.params()},
        {&m_opticalDevices, m_opticalDevices.params()},
        {&m_pointingDevices, &m_pointingDevices},
        {&m_simPresence, &m_simPresence},
        {&m_sound, &m_sound},
        {&m_speaker, &m_speaker},
        {&m_touchscreen, &m_touchscreen},
        {&m_usbPorts, m_usbPorts.params()},
        {&m_webcam, &m_webcam},
        {&m_wifi, &m_wifi},
    };
}

} // namespace orvik::image_configuration::preferences
