/*
 * Recognises and writes back the kernel option words that BootOptions edits. recognise tests a
 * word for the memtest prefix on any entry, then, for the custom entry only, against the flr and
 * intremap tables and the two flag words, storing the value when asked. render turns a stored
 * value back into a word: table options come back as their table text, and memtest comes back as a
 * zero-padded value. A key with no table entry renders as "Unknown".
 */
#include "BootOptions.h"
#include "LeadingNumber.h"

#include <algorithm>
#include <boost/format.hpp>

namespace orvik {

namespace {

std::optional<uint32_t> keyOf(const std::map<uint32_t, std::string> &table, const std::string &word)
{
    // Searches by value rather than by key, so it is linear in the table's size.
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto &entry) { return entry.second == word; });
    if (it == table.end())
        return std::nullopt;
    return it->first;
}

} // namespace

const std::map<uint32_t, std::string> &BootOptions::flrTable()
{
    static const std::map<uint32_t, std::string> table{
        {0, "flr"}, {1, "flr=10"}, {2, "flr=20"}, {3, "flr=30"}, {4, "flr=60"}, {5, "flr=disabled"}, {6, "flr=forced"},
    };
    return table;
}

const std::map<uint32_t, std::string> &BootOptions::intremapTable()
{
    static const std::map<uint32_t, std::string> table{
        {0, "intremap"},
        {1, "intremap=on"},
        {2, "intremap=off"},
        {3, "intremap=nosid"},
        {4, "intremap=no_x2apic_optout"},
        {5, "intremap=nopost"},
    };
    return table;
}

const std::string &BootOptions::tableText(const std::map<uint32_t, std::string> &table, uint32_t key)
{
    // Static, so the reference returned for a missing key stays valid after the call.
    static const std::string unknown = "Unknown";
    const auto it = table.find(key);
    return it == table.end() ? unknown : it->second;
}

void BootOptions::reset()
{
    *this = BootOptions();
}

std::optional<BootOptions::Kind> BootOptions::recognise(const std::string &word, bool customEntry, bool store)
{
    // The prefix may stand anywhere in the word, and this test comes before the custom-entry
    // check, so memtest words count on every entry.
    if (word.find(memtestPrefix) != std::string::npos) {
        if (store) {
            const std::string_view value = std::string_view(word).substr(std::min(word.size(), memtestPrefix.size()));
            // A value without a leading number stores 0, and one above maxMemtest stores 99:
            // "memtest=150" stores 99. The 64-bit comparison clamps before narrowing, so a huge
            // value cannot wrap into range.
            memtest = uint32_t(std::min<uint64_t>(leadingNumber(value).value_or(0), maxMemtest));
        }
        return Memtest;
    }
    if (!customEntry)
        return std::nullopt;
    if (const auto key = keyOf(flrTable(), word)) {
        if (store)
            flr = key;
        return Flr;
    }
    if (word == "noapic") {
        if (store)
            noapic = true;
        return Noapic;
    }
    if (word == "nomodeset") {
        if (store)
            nomodeset = true;
        return Nomodeset;
    }
    if (const auto key = keyOf(intremapTable(), word)) {
        if (store)
            intremap = key;
        return Intremap;
    }
    return std::nullopt;
}

std::string BootOptions::render(uint32_t kind) const
{
    switch (kind) {
    case Memtest:
        // Two digits at least, so a word read as "memtest=5" is written back as "memtest=05".
        return (boost::format("%s%02d") % memtestPrefix % memtest).str();
    case Flr:
        // An unset option renders empty, which OptionWriter relies on to drop the word without
        // leaving a space.
        return flr ? tableText(flrTable(), *flr) : std::string();
    case Noapic:
        return noapic ? "noapic" : "";
    case Nomodeset:
        return nomodeset ? "nomodeset" : "";
    case Intremap:
        return intremap ? tableText(intremapTable(), *intremap) : std::string();
    default:
        return {};
    }
}

} // namespace orvik
