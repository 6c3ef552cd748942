#pragma once

#include "Base.h"
#include "Property.h"

#include <map>
#include <string>

namespace orvik::image_preferences {

// The names of the two rules the product knows; rules are found by them.
inline const std::string enforced_standard = "enforced_standard";
inline const std::string fallback_nist_standard = "fallback_nist_standard";

// An erasure rule the product enforces, such as a standard required for a kind
// of drive. The user only switches a rule on or off, and only while the
// document's rules allow editing it.
class ErasureRule : public Base<ErasureRule>
{
public:
    explicit ErasureRule(std::string ruleName = {});
    // Builds the rule from the list item the reader stands on; an item of
    // another tag leaves the rule unnamed.
    explicit ErasureRule(QXmlStreamReader &reader);

    static std::string defaultTagName() { return "rule"; }

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<bool, bool> enabled;
    Property<bool, bool> allowEditing{true};
    std::string ruleName;
    std::string standardId;
    // The rule's further attributes, written in key order.
    std::map<std::string, std::string> parameters;
};

} // namespace orvik::image_preferences
