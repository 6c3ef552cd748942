/*
 * Wraps a BatteryDischargeTestParams record for Qt. The duration property reads and writes the
 * record's minutes, and its limits are constant properties. battery exposes the embedded
 * BatteryTestModel, so its threshold and flags bind as a nested object.
 */
#pragma once

#include "BatteryDischargeTestParams.h"
#include "BatteryTestModel.h"
#include "TestRecordModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The battery discharge test: its battery part (flags and threshold) and how
// many minutes it discharges.
class BatteryDischargeTestModel
    : public QObject,
      public TestRecordModelBase<image_preferences::BatteryDischargeTestParams, BatteryTestModel>
{
    Q_OBJECT
    Q_PROPERTY(uint duration READ duration WRITE setDuration RESET resetDuration NOTIFY durationChanged)
    Q_PROPERTY(uint minDuration READ minDuration CONSTANT)
    Q_PROPERTY(uint maxDuration READ maxDuration CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::BatteryTestModel *battery READ battery CONSTANT)

public:
    explicit BatteryDischargeTestModel(image_preferences::BatteryDischargeTestParams *data) : TestRecordModelBase(data)
    {
    }

    uint duration() const { return m_data->minutes; }
    uint minDuration() const;
    uint maxDuration() const;
    // Points at the model's own embedded member, so it lives as long as this model does.
    BatteryTestModel *battery() { return &m_embedded; }

    void setDuration(uint minutes);
    // RESET leaves the record as it is and re-announces the current duration.
    void resetDuration() { emit durationChanged(duration()); }

    void notifyAll() override;

signals:
    void durationChanged(uint minutes);
};

} // namespace orvik::image_configuration::preferences
