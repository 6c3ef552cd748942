/*
 * Builds both boot configurations from their section texts and decides whether they can be rebuilt
 * without losing words. Both are parsed into the shared mode list and option record, then each is
 * serialized unedited and compared with its input through keepsOptionWords; the outcome is kept in
 * m_readWhole. The setters change the shared selection and options, which both serializations
 * read, so an edit shows in both texts.
 */
#include "BootingParameters.h"
#include "LegacyBootData.h"
#include "UEFIData.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cctype>
#include <set>
#include <utility>

namespace orvik {

namespace {

std::set<std::string> wordsOf(const std::vector<unsigned char> &text)
{
    // A set, so only which words occur is compared, not their order or repeats.
    std::set<std::string> words;
    std::string word;
    for (const unsigned char c : text) {
        // Text ends at the first NUL, as the configurations themselves read it.
        if (c == 0)
            break;
        if (std::isspace(c)) {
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

// Every option word of the input, and every mark of the default entry, is in the rebuilt
// text: as read, or in the form the rebuild gives a memtest value.
bool keepsOptionWords(const std::vector<unsigned char> &input, const std::vector<unsigned char> &rebuilt)
{
    const std::set<std::string> kept = wordsOf(rebuilt);
    for (const std::string &word : wordsOf(input)) {
        // A fresh record for each word, so one word's stored value cannot change another word's
        // rendered form.
        BootOptions probe;
        // Tested as a custom-entry word, so every option kind counts, not only memtest.
        const auto kind = probe.recognise(word, true, true);
        // A word passes if it is kept as read or in its rendered form: "memtest=5" is kept as
        // "memtest=05".
        if (kind && kept.count(word) == 0 && kept.count(probe.render(*kind)) == 0)
            return false;
    }
    const auto marked = [](const std::vector<unsigned char> &text) {
        static const std::string mark = " [DEFAULT]";
        return std::search(text.begin(), std::find(text.begin(), text.end(), 0), mark.begin(), mark.end())
               != std::find(text.begin(), text.end(), 0);
    };
    // Fails only when the input had a mark and the rebuild lost it.
    return !marked(input) || marked(rebuilt);
}

bool hasText(const std::vector<unsigned char> &text)
{
    // A section that is empty or begins with NUL holds no configuration.
    return !text.empty() && text.front() != 0;
}

} // namespace

BootingParameters::BootingParameters(const std::vector<unsigned char> &legacy, const std::vector<unsigned char> &uefi)
    : m_legacySectionSize(legacy.size()), m_uefiSectionSize(uefi.size())
{
    // The legacy configuration fills the mode list that the UEFI one refers to.
    m_legacy = std::make_unique<LegacyBootData>(*this, legacy);
    m_uefi = std::make_unique<UEFIData>(*this, uefi);
    m_readWhole =
        hasText(legacy) && keepsOptionWords(legacy, serializeLegacyBoot()) && keepsOptionWords(uefi, serializeUefi());
}

BootingParameters::~BootingParameters() = default;

bool BootingParameters::setSelectedMode(std::optional<uint32_t> index)
{
    // An index equal to the mode count is already out of range; an empty index always succeeds.
    if (index && *index >= m_modes.size())
        return false;
    m_selectedMode = index;
    return true;
}

void BootingParameters::setMemtest(uint32_t value)
{
    m_options.memtest = std::min(value, BootOptions::maxMemtest);
}

void BootingParameters::resetOptions()
{
    m_options.reset();
}

std::string BootingParameters::customCommandLine() const
{
    // Read from the legacy configuration only.
    return m_legacy->customOptions();
}

void BootingParameters::setCustomCommandLine(const std::string &options)
{
    // Reset first, so options missing from the new text do not survive from the old one; since
    // this also sets memtest to minMemtest, an added memtest option reads "memtest=00".
    resetOptions();
    std::string text = options;
    if (text.find(BootOptions::memtestPrefix) == std::string::npos)
        text = (boost::format("%s %s%02d") % text % BootOptions::memtestPrefix % m_options.memtest).str();
    // The same text goes to both configurations, so their custom lines match after the edit.
    m_legacy->setCustomOptions(text);
    m_uefi->setCustomOptions(text);
}

std::vector<unsigned char> BootingParameters::serializeLegacyBoot() const
{
    return m_legacy->serialize();
}

std::vector<unsigned char> BootingParameters::serializeUefi() const
{
    return m_uefi->serialize();
}

} // namespace orvik
