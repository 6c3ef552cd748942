#pragma once

#include "ModelBase.h"
#include "ModelSetters.h"

#include <functional>
#include <utility>

namespace orvik::image_configuration {

// The model base of a section with an "enabled" switch. The derived model
// declares `Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY
// enabledChanged)` and hands its signal emitter to the constructor, so no model
// can exist without it: every change of the bound section's switch, whoever
// makes it, re-emits the model's enabledChanged once.
template <typename T>
class EnablableModelBase : public ModelBase<T>
{
public:
    EnablableModelBase(T *data, std::function<void()> enabledCallback) : ModelBase<T>(data)
    {
        this->watch(&T::enabled, std::move(enabledCallback));
    }

    bool enabled() const { return this->m_data->enabled.get(); }
    void setEnabled(bool on) { writeThrough(this->m_data->enabled, on); }
};

} // namespace orvik::image_configuration
