/*
 * Exposes the Chromebook hardware tests to QML as one object with a switch and eight test models.
 * Every test property is CONSTANT because its getter returns the address of a member, which never
 * changes for the object's life. Rebinding swaps the record behind those members instead of the
 * pointers. The views learn of the new values through the models' notify calls.
 */
#pragma once

#include "BatteryDischargeTestModel.h"
#include "BatteryTestModel.h"
#include "ChromebookHardwareTestsData.h"
#include "HdwTestModel.h"
#include "HdwTestsModelBase.h"
#include "KeyboardTestModel.h"
#include "MemoryTestModel.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The hardware tests the external device service runs on Chromebooks: the
// section's switch and one model per test.
class ChromebookHdwTestsModel : public QObject, public HdwTestsModelBase<image_preferences::ChromebookHardwareTestsData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::BatteryTestModel *battery READ battery CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::BatteryDischargeTestModel *batteryDischarge READ
                   batteryDischarge CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *cpu READ cpu CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *display READ display CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::KeyboardTestModel *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::MemoryTestModel *memory READ memory CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *pointingDevices READ pointingDevices CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *webcam READ webcam CONSTANT)

public:
    // Keeps pointers into *data for its members, so the record must stay alive until the model is
    // rebound or destroyed, and it must not be null.
    explicit ChromebookHdwTestsModel(image_preferences::ChromebookHardwareTestsData *data);

    // The returned pointers stay valid as long as this object lives, including across bind calls.
    BatteryTestModel *battery() { return &m_battery; }
    BatteryDischargeTestModel *batteryDischarge() { return &m_batteryDischarge; }
    HdwTestModel *cpu() { return &m_cpu; }
    HdwTestModel *display() { return &m_display; }
    KeyboardTestModel *keyboard() { return &m_keyboard; }
    MemoryTestModel *memory() { return &m_memory; }
    HdwTestModel *pointingDevices() { return &m_pointingDevices; }
    HdwTestModel *webcam() { return &m_webcam; }

    // Rebinds the base and all eight test models to newData, the four plain ones by looking up
    // their keys again.
    void bind(image_preferences::ChromebookHardwareTestsData *newData) override;
    void notifyAll() override;

signals:
    // Emitted from the callback given to the base when the switch changes, and from notifyAll.
    void enabledChanged(bool enabled);

protected:
    // Overrides the base's list of tests with all eight models in a fixed order.
    std::vector<Test> tests() override;

private:
    void bindMappedTests(image_preferences::ChromebookHardwareTestsData *data);

    BatteryTestModel m_battery;
    BatteryDischargeTestModel m_batteryDischarge;
    // m_cpu, m_display, m_pointingDevices and m_webcam have no dedicated member in the record.
    // They are bound to entries of its tests map by key.
    HdwTestModel m_cpu;
    HdwTestModel m_display;
    KeyboardTestModel m_keyboard;
    MemoryTestModel m_memory;
    HdwTestModel m_pointingDevices;
    HdwTestModel m_webcam;
};

} // namespace orvik::image_configuration::preferences
