#pragma once

#include "EnumNameTable.h"
#include "StringOptions.h"

namespace orvik::image_preferences {

// The kinds of erasure process the booted product runs.
enum ProcessType {
    PRT_WORKFLOW = 0,
    PRT_AUTO = 1,
    PRT_SEMI = 2,
    PRT_MANUAL = 3,
    PRT_TOTAL
};

const EnumNameTable<ProcessType> &processTypeNames();

// All process type names in table order with `type` selected.
StringOptions processTypeOptions(ProcessType type);

// The selected name's type; PRT_MANUAL without a selection or for an unknown name.
ProcessType processTypeFromOptions(const StringOptions &options);

} // namespace orvik::image_preferences
