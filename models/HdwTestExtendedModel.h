/*
 * Models a hardware test record with three sub-test flags on top of the common flags that params()
 * exposes through an embedded HdwTestModel.
 */
#pragma once

#include "HardwareTestParamsEx.h"
#include "HdwTestModel.h"
#include "TestRecordModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// A test with write, read and blank sub-tests. With keepOneSubTest, the user
// cannot clear the last sub-test: read comes back on.
class HdwTestExtendedModel : public QObject,
                             public TestRecordModelBase<image_preferences::HardwareTestParamsEx, HdwTestModel>
{
    Q_OBJECT
    Q_PROPERTY(bool writeTestEnabled READ writeTestEnabled WRITE setWriteTestEnabled NOTIFY writeTestEnabledChanged)
    Q_PROPERTY(bool readTestEnabled READ readTestEnabled WRITE setReadTestEnabled NOTIFY readTestEnabledChanged)
    Q_PROPERTY(bool blankTestEnabled READ blankTestEnabled WRITE setBlankTestEnabled NOTIFY blankTestEnabledChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *params READ params CONSTANT)

public:
    // data may be null, as HdwTestsModel passes before binding by key. keepOneSubTest is fixed for
    // the model's life.
    HdwTestExtendedModel(image_preferences::HardwareTestParamsEx *data, bool keepOneSubTest);

    // A null record reads as every sub-test off.
    bool writeTestEnabled() const { return m_data && m_data->writeTestEnabled; }
    bool readTestEnabled() const { return m_data && m_data->readTestEnabled; }
    bool blankTestEnabled() const { return m_data && m_data->blankTestEnabled; }
    // Points at the embedded model, which holds enabled, required and isAuto for this test.
    HdwTestModel *params() { return &m_embedded; }

    void setWriteTestEnabled(bool enabled);
    void setReadTestEnabled(bool enabled);
    void setBlankTestEnabled(bool enabled);

    void notifyAll() override;

signals:
    void writeTestEnabledChanged(bool enabled);
    void readTestEnabledChanged(bool enabled);
    void blankTestEnabledChanged(bool enabled);

private:
    // flag selects which member of HardwareTestParamsEx to write, and signal names the matching
    // notification.
    void setSubTest(bool image_preferences::HardwareTestParamsEx::*flag, bool enabled,
                    void (HdwTestExtendedModel::*signal)(bool));

    // Set only in the constructor; HdwTestsModel turns it on for optical devices and off for USB
    // ports.
    bool m_keepOneSubTest;
};

} // namespace orvik::image_configuration::preferences
