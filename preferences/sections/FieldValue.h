#pragma once

#include "Property.h"

namespace orvik::image_preferences {

// One spelling for fields that some sections keep plain and others observable:
// a template section reads and assigns either kind through these, and an
// observable field calls its listeners on a change.
template <typename Value>
const Value &fieldValue(const Value &value)
{
    return value;
}

template <typename Value>
const Value &fieldValue(const Property<Value> &property)
{
    return property.get();
}

template <typename Value>
void assignField(Value &field, const Value &value)
{
    field = value;
}

template <typename Value>
void assignField(Property<Value> &property, const Value &value)
{
    property.set(value);
}

} // namespace orvik::image_preferences
