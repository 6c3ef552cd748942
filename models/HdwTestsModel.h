/*
 * Exposes the hardware tests section as a QObject over HardwareTestsData: the section's enabled
 * switch plus nineteen sub-models. Five sub-models have their own types, two are extended tests
 * with sub-test switches, and twelve are plain HdwTestModel tests. Each sub-model is a member
 * exposed as a CONSTANT pointer, so QML keeps the same objects across bind() calls.
 */
#pragma once

#include "BatteryDischargeTestModel.h"
#include "BatteryTestModel.h"
#include "HardwareTestsData.h"
#include "HdwTestExtendedModel.h"
#include "HdwTestModel.h"
#include "HdwTestsModelBase.h"
#include "KeyboardTestModel.h"
#include "MemoryTestModel.h"
#include "NetworkTestModel.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The hardware tests the booted product runs on the machine: the section's
// switch and one model per test.
class HdwTestsModel : public QObject, public HdwTestsModelBase<image_preferences::HardwareTestsData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::BatteryTestModel *battery READ battery CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::BatteryDischargeTestModel *batteryDischarge READ
                   batteryDischarge CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *biosLogo READ biosLogo CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *cpu READ cpu CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *display READ display CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::KeyboardTestModel *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::MemoryTestModel *memory READ memory CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *microphone READ microphone CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *motherboard READ motherboard CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::NetworkTestModel *network READ network CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::HdwTestExtendedModel *opticalDevices READ opticalDevices CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *pointingDevices READ pointingDevices CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *simPresence READ simPresence CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *sound READ sound CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *speaker READ speaker CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *touchscreen READ touchscreen CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestExtendedModel *usbPorts READ usbPorts CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *webcam READ webcam CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *wifi READ wifi CONSTANT)

public:
    // data must not be null. The plain and extended tests are bound by key in the constructor
    // body, not in the initialiser list.
    explicit HdwTestsModel(image_preferences::HardwareTestsData *data);

    // The returned pointers stay valid and unchanged for the model's whole life, which the
    // CONSTANT properties rely on.
    BatteryTestModel *battery() { return &m_battery; }
    BatteryDischargeTestModel *batteryDischarge() { return &m_batteryDischarge; }
    // This and the other keyed tests may have no record; their getters then read false.
    HdwTestModel *biosLogo() { return &m_biosLogo; }
    HdwTestModel *cpu() { return &m_cpu; }
    HdwTestModel *display() { return &m_display; }
    KeyboardTestModel *keyboard() { return &m_keyboard; }
    MemoryTestModel *memory() { return &m_memory; }
    HdwTestModel *microphone() { return &m_microphone; }
    HdwTestModel *motherboard() { return &m_motherboard; }
    NetworkTestModel *network() { return &m_network; }
    HdwTestExtendedModel *opticalDevices() { return &m_opticalDevices; }
    HdwTestModel *pointingDevices() { return &m_pointingDevices; }
    HdwTestModel *simPresence() { return &m_simPresence; }
    HdwTestModel *sound() { return &m_sound; }
    HdwTestModel *speaker() { return &m_speaker; }
    HdwTestModel *touchscreen() { return &m_touchscreen; }
    HdwTestExtendedModel *usbPorts() { return &m_usbPorts; }
    HdwTestModel *webcam() { return &m_webcam; }
    HdwTestModel *wifi() { return &m_wifi; }

    // Rebinds the fixed tests to newData's members and looks the keyed ones up again, so a test
    // present in one document and absent from the next loses its record.
    void bind(image_preferences::HardwareTestsData *newData) override;
    // Emits the section's enabledChanged first, then refreshes each sub-model in member order.
    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);

protected:
    // Overrides the base's list of tests: nineteen entries, each a model paired with its flags
    // model.
    std::vector<Test> tests() override;

private:
    // Shared by the constructor and bind, so both look the keyed tests up the same way.
    void bindMappedTests(image_preferences::HardwareTestsData *data);

    // Declared in the order the constructor initialises them; the extended tests take their
    // keepOneSubTest flag there.
    BatteryTestModel m_battery;
    BatteryDischargeTestModel m_batteryDischarge;
    HdwTestModel m_biosLogo;
    HdwTestModel m_cpu;
    HdwTestModel m_display;
    KeyboardTestModel m_keyboard;
    MemoryTestModel m_memory;
    HdwTestModel m_microphone;
    HdwTestModel m_motherboard;
    NetworkTestModel m_network;
    HdwTestExtendedModel m_opticalDevices;
    HdwTestModel m_pointingDevices;
    HdwTestModel m_simPresence;
    HdwTestModel m_sound;
    HdwTestModel m_speaker;
    HdwTestModel m_touchscreen;
    HdwTestExtendedModel m_usbPorts;
    HdwTestModel m_webcam;
    HdwTestModel m_wifi;
};

} // namespace orvik::image_configuration::preferences
