#pragma once

#include "Property.h"

#include <set>

namespace orvik {

// The values of an enumeration that the user may not choose at the moment;
// the document's rules fill it and the editing models watch it.
template <typename E>
class EnumRestrictionsHolder
{
public:
    Property<std::set<E>> restrictedValues;
};

} // namespace orvik
