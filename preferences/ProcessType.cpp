/*
 * Maps process types to their XML names, and converts between a type and a name list with one name
 * selected.
 */
#include "ProcessType.h"

namespace orvik::image_preferences {

const EnumNameTable<ProcessType> &processTypeNames()
{
    // A function-local static, built once on the first call and shared by every lookup.
    static const EnumNameTable<ProcessType> table(
        {{PRT_WORKFLOW, "workflow"}, {PRT_AUTO, "auto"}, {PRT_SEMI, "semi"}, {PRT_MANUAL, "manual"}}, PRT_MANUAL);
    return table;
}

StringOptions processTypeOptions(ProcessType type)
{
    StringOptions options;
    options.items = processTypeNames().names();
    // Compares each name with the type's own name: PRT_SEMI matches the third name, so index 2 is
    // selected.
    for (std::size_t index = 0; index < options.items.size(); ++index) {
        if (options.items[index] == processTypeNames().name(type))
            options.selected = static_cast<unsigned char>(index);
    }
    return options;
}

ProcessType processTypeFromOptions(const StringOptions &options)
{
    const auto name = options.selectedItem();
    return name ? processTypeNames().value(*name) : PRT_MANUAL;
}

} // namespace orvik::image_preferences
