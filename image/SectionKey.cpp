/*
 * Maps each SectionKey value to its enumerator's spelling for messages. The table is built once,
 * on the first call, and any other number yields the shared "Unknown" string.
 */
#include "SectionKey.h"

#include <map>

namespace orvik {

const std::string &sectionKeyName(int key)
{
    static const std::map<int, std::string> names{
        {BOOTING_PARAMETERS, "BOOTING_PARAMETERS"},
        {CONFIGURATION, "CONFIGURATION"},
        {HYBRID_DATABASE, "HYBRID_DATABASE"},
        {NETWORK_CERTIFICATE, "NETWORK_CERTIFICATE"},
        {PREFERENCES, "PREFERENCES"},
        {REPORT_SIGNING_KEY, "REPORT_SIGNING_KEY"},
        {TORITO, "TORITO"},
        {UEFI, "UEFI"},
        {FLEXIBLE_CONTAINER, "FLEXIBLE_CONTAINER"},
    };
    // Static, so the returned reference stays valid after the call.
    static const std::string unknown = "Unknown";
    const auto it = names.find(key);
    return it == names.end() ? unknown : it->second;
}

} // namespace orvik
