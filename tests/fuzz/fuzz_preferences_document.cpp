#include "FuzzCheck.h"

#include "ImagePreferences.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The first line where the two writes part, to make an oracle failure readable.
void reportFirstDifference(const Bytes &first, const Bytes &second)
{
    const auto mismatch = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const auto lineStart = [](const Bytes &bytes, Bytes::const_iterator at) {
        return std::find(std::make_reverse_iterator(at), bytes.rend(), '\n').base();
    };
    const auto line = [](Bytes::const_iterator from, const Bytes &bytes) {
        return std::string(from, std::find(from, bytes.end(), '\n'));
    };
    std::fprintf(stderr, "first write:  %s\nsecond write: %s\n", line(lineStart(first, mismatch.first), first).c_str(),
                 line(lineStart(second, mismatch.second), second).c_str());
}

} // namespace

// A parsed document is written, the output parsed and written again: both writes must
// be the same bytes. Plain secrets get a fresh envelope on every write, but the first
// write stores them encrypted, and an encrypted secret is written back as read, so no
// part of the second write is exempt.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString toolVersion = QStringLiteral("3.10.0");
    // As the load parses it: integrity value updated, not imported.
    if (size > 256 * 1024)
        return 0;
    orvik::ImagePreferences document(Bytes(bytes, bytes + size), true, false);
    if (document.isMalformed())
        return 0;
    const Bytes first = document.toXml(toolVersion);

    orvik::ImagePreferences reread(first, true, false);
    FUZZ_CHECK(!reread.isMalformed());
    const Bytes second = reread.toXml(toolVersion);
    if (second != first)
        reportFirstDifference(first, second);
    FUZZ_CHECK(second == first);
    return 0;
}
