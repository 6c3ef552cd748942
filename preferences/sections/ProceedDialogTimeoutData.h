#pragma once

#include "DialogTimeoutData.h"
#include "Property.h"

#include <cstdint>

namespace orvik::image_preferences {

// The count-down of a start-up dialog, after which its default answer is
// taken. Its fields are observable, since the document's rules set them.
template <typename T>
class ProceedDialogTimeoutData : public DialogTimeoutData<T, Property<bool, bool>, Property<std::uint32_t>>
{
public:
    // Up to a day; out of range means no count-down.
    static const Restrictions<std::uint32_t> &secondsRestrictions()
    {
        static const Restrictions<std::uint32_t> restrictions{0, 86400, 0};
        return restrictions;
    }
};

} // namespace orvik::image_preferences
