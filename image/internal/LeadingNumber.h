#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvik {

// The unsigned decimal number at the start of the text after any leading white space,
// ignoring what follows its digits (as std::stoul reads it, but without a sign and
// without throwing): empty when no digit comes first; numbers beyond 64 bits saturate.
std::optional<uint64_t> leadingNumber(std::string_view text);

} // namespace orvik
