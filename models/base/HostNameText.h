#pragma once

#include <string>

namespace orvik::image_configuration {

// A host name or an IPv4 address as the address fields accept it: dot-separated
// labels of 1 to 63 ASCII letters, digits and hyphens, none beginning or ending
// with a hyphen (dotted decimal addresses are such labels). Blank text names no
// host.
bool isHostName(const std::string &text);

} // namespace orvik::image_configuration
