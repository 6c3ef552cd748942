#pragma once

#include "DialogTimeoutData.h"

namespace orvik::image_preferences {

// How long the controller-mode dialog waits for the operator.
class ControllerModeTimeoutData : public DialogTimeoutData<ControllerModeTimeoutData>
{
public:
    // Up to a day; out of range goes back to 30.
    static const Restrictions<std::uint32_t> &secondsRestrictions();
};

} // namespace orvik::image_preferences
