/*
 * Exposes one bool Property as enabled; since the bound data is the Property itself, the accessor
 * passed to watch returns its argument unchanged.
 */
#include "ToggleModel.h"

namespace orvik::image_configuration::preferences {

ToggleModel::ToggleModel(Property<bool, bool> *data) : ModelBase(data)
{
    watch([](Property<bool, bool> &flag) -> Property<bool, bool> & { return flag; },
          [this] { emit enabledChanged(enabled()); });
}

void ToggleModel::notifyAll()
{
    emit enabledChanged(enabled());
}

} // namespace orvik::image_configuration::preferences
