#pragma once

#include "ModelBase.h"
#include "ModelSetters.h"
#include "Property.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// One observable switch of the document on its own (the asset report, the
// spin-down of idle disks).
class ToggleModel : public QObject, public ModelBase<Property<bool, bool>>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ToggleModel(Property<bool, bool> *data);

    bool enabled() const { return m_data->get(); }
    void setEnabled(bool on) { writeThrough(*m_data, on); }

    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
};

} // namespace orvik::image_configuration::preferences
