#pragma once

#include "EnumNameTable.h"
#include "ImagePreferencesEnums.h"
#include "StringOptions.h"

namespace orvik::image_preferences {

const EnumNameTable<ProcessType> &processTypeNames();

// All process type names in table order with `type` selected.
StringOptions processTypeOptions(ProcessType type);

// The selected name's type; PRT_MANUAL without a selection or for an unknown name.
ProcessType processTypeFromOptions(const StringOptions &options);

} // namespace orvik::image_preferences
