#pragma once

#include "ModelBase.h"
#include "ThresholdBoolData.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// A switch with its limit, such as "fail once this many read errors occurred".
class ThresholdBoolModel : public QObject, public ModelBase<image_preferences::ThresholdBoolData>
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(unsigned threshold READ threshold WRITE setThreshold RESET resetThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(unsigned minThreshold READ minThreshold CONSTANT)
    Q_PROPERTY(unsigned maxThreshold READ maxThreshold CONSTANT)

public:
    explicit ThresholdBoolModel(image_preferences::ThresholdBoolData *data);

    bool value() const { return m_data->value.get(); }
    void setValue(bool value);

    unsigned threshold() const { return m_data->threshold; }
    // Clamped into the limits; the signal carries the stored number in every
    // case, so a field that showed an out-of-range number is corrected.
    void setThreshold(qint64 threshold);
    void resetThreshold() { emit thresholdChanged(threshold()); }

    unsigned minThreshold() const { return m_data->restrictions.minimum; }
    unsigned maxThreshold() const { return m_data->restrictions.maximum; }

    void notifyAll() override;

signals:
    void valueChanged(bool value);
    void thresholdChanged(unsigned threshold);
};

} // namespace orvik::image_configuration::preferences
