/*
 * Supplies the seconds range that the dialog template uses for its default and for its fix-up
 * reset.
 */
#include "ControllerModeTimeoutData.h"

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &ControllerModeTimeoutData::secondsRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{0, 86400, 30};
    return restrictions;
}

} // namespace orvik::image_preferences
