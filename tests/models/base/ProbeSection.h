/*
 * Gives the model tests one field of each kind a model edits: observable Property fields that tell
 * listeners of a change, plain fields that tell no one, optional numbers, an enumeration and the
 * ranges the setters clamp to.
 */
#pragma once

#include "EnablableElementData.h"
#include "Property.h"
#include "Restrictions.h"

#include <cstdint>
#include <optional>
#include <string>

// A section with one field of every kind a model edits.
class ProbeSection : public orvik::image_preferences::EnablableElementData<ProbeSection>
{
public:
    ProbeSection() : EnablableElementData<ProbeSection>(QString()) {}

    static std::string defaultTagName() { return "probe"; }

    // The minimum and maximum come first; the empty third argument means these ranges give no
    // default for a reset to store.
    static constexpr orvik::Restrictions<std::uint32_t> levelRange{2, 10, {}};
    static constexpr orvik::Restrictions<std::int64_t> offsetRange{-100, 100, {}};
    static constexpr orvik::Restrictions<std::uint32_t> portRange{1, 65535, {}};

    orvik::Property<std::string> name;
    orvik::Property<std::uint32_t> level{5};
    orvik::Property<std::optional<std::uint32_t>> vlan;
    bool flag = false;
    std::string label;
    std::int64_t offset = 0;
    std::optional<std::uint32_t> port;
    enum class Kind { First, Second, Third };
    Kind kind = Kind::First;
};
