#pragma once

#include "BatteryTestParams.h"
#include "HdwTestModel.h"
#include "TestRecordModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// A battery test and the threshold below which it fails. The slider keeps
// the threshold within the record's own range, so the model stores it as given.
class BatteryTestModel : public QObject, public TestRecordModelBase<image_preferences::BatteryTestParams, HdwTestModel>
{
    Q_OBJECT
    Q_PROPERTY(uint threshold READ threshold WRITE setThreshold RESET resetThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(uint minThreshold READ minThreshold CONSTANT)
    Q_PROPERTY(uint maxThreshold READ maxThreshold CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *params READ params CONSTANT)

public:
    explicit BatteryTestModel(image_preferences::BatteryTestParams *data) : TestRecordModelBase(data) {}

    uint threshold() const { return m_data->threshold; }
    uint minThreshold() const { return m_data->restrictions.minimum; }
    uint maxThreshold() const { return m_data->restrictions.maximum; }
    HdwTestModel *params() { return &m_embedded; }

    void setThreshold(uint threshold);
    void resetThreshold() { emit thresholdChanged(threshold()); }

    void notifyAll() override;

signals:
    void thresholdChanged(uint threshold);
};

} // namespace orvik::image_configuration::preferences
