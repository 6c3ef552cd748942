#include "FuzzCheck.h"

#include "BootingParameters.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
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

// The words of a text up to its first zero byte, split at any white space.
std::set<std::string> wordsOf(const Bytes &text)
{
    std::set<std::string> words;
    std::string word;
    for (const unsigned char c : text) {
        if (c == 0)
            break;
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            if (!word.empty())
                words.insert(std::exchange(word, {}));
        } else {
            word += char(c);
        }
    }
    if (!word.empty())
        words.insert(word);
    return words;
}

bool isOptionWord(const std::string &word)
{
    static const std::set<std::string> options{"flr",
                                               "flr=10",
                                               "flr=20",
                                               "flr=30",
                                               "flr=60",
                                               "flr=disabled",
                                               "flr=forced",
                                               "noapic",
                                               "nomodeset",
                                               "intremap",
                                               "intremap=on",
                                               "intremap=off",
                                               "intremap=nosid",
                                               "intremap=no_x2apic_optout",
                                               "intremap=nopost"};
    return options.count(word) > 0;
}

// Every flr, intremap, noapic and nomodeset word of the input is in the rebuilt text, and
// so is a memtest option wherever the input had one.
bool keepsOptionWords(const Bytes &input, const Bytes &rebuilt)
{
    const std::set<std::string> kept = wordsOf(rebuilt);
    const bool keptMemtest = std::any_of(kept.begin(), kept.end(),
                                         [](const std::string &w) { return w.find("memtest=") != std::string::npos; });
    for (const std::string &word : wordsOf(input)) {
        if (isOptionWord(word) && kept.count(word) == 0)
            return false;
        if (word.find("memtest=") != std::string::npos && !keptMemtest)
            return false;
    }
    return true;
}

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

    // A configuration taken as read whole keeps every option word in its first rebuild.
    const BootingParameters parameters(input.legacy, input.uefi);
    if (parameters.readWhole()) {
        FUZZ_CHECK(keepsOptionWords(input.legacy, once.legacy));
        FUZZ_CHECK(keepsOptionWords(input.uefi, once.uefi));
    }
    return 0;
}
