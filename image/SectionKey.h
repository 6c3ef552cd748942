#pragma once

#include <string>

namespace orvik {

// The data sections of the image, numbered as the controller and the messages number them.
enum SectionKey : int {
    BOOTING_PARAMETERS = 0,
    CONFIGURATION = 1,
    HYBRID_DATABASE = 2,
    NETWORK_CERTIFICATE = 3,
    PREFERENCES = 4,
    REPORT_SIGNING_KEY = 5,
    TORITO = 6,
    UEFI = 7,
    FLEXIBLE_CONTAINER = 8,
};

// The name that messages print for a key; "Unknown" for a number that is no key.
const std::string &sectionKeyName(int key);

} // namespace orvik
