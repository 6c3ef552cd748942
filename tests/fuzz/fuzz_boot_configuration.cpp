#include "FuzzCheck.h"

#include "BootingParameters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using orvik::BootingParameters;
using Bytes = std::vector<unsigned char>;

namespace {

// Never part of a configuration text (not UTF-8), so it can split the input into the
// legacy and the UEFI text.
constexpr unsigned char separator = 0xff;

struct Texts
{
    Bytes legacy;
    Bytes uefi;
    bool operator==(const Texts &other) const { return legacy == other.legacy && uefi == other.uefi; }
};

Texts serialised(const Texts &texts)
{
    const BootingParameters parameters(texts.legacy, texts.uefi);
    return {parameters.serializeLegacyBoot(), parameters.serializeUefi()};
}

} // namespace

// Everything the parser does not understand is carried through as words, so a rebuilt
// text must rebuild to itself: serialise(parse(serialise(parse(x)))) == serialise(parse(x)).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const uint8_t *end = data + size;
    const uint8_t *split = std::find(data, end, separator);
    const Texts input{Bytes(data, split), Bytes(split == end ? end : split + 1, end)};

    const Texts once = serialised(input);
    FUZZ_CHECK(serialised(once) == once);
    return 0;
}
