#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The kernel options the tool edits: memtest on every boot entry, the others on the
// custom entry only. Both boot configurations share one record.
struct BootOptions
{
    // Also the order in which options are always written.
    enum Kind : uint32_t { Memtest = 0, Flr = 1, Noapic = 2, Nomodeset = 3, Intremap = 4 };
    static constexpr uint32_t lastKind = Intremap;

    static constexpr uint32_t minMemtest = 0;
    static constexpr uint32_t maxMemtest = 99;
    static constexpr std::string_view memtestPrefix = "memtest=";

    // Option text by key, as offered to the user.
    static const std::map<uint32_t, std::string> &flrTable();
    static const std::map<uint32_t, std::string> &intremapTable();
    // A table's text for the key; "Unknown" for a key it lacks.
    static const std::string &tableText(const std::map<uint32_t, std::string> &table, uint32_t key);

    uint32_t memtest = minMemtest;
    std::optional<uint32_t> flr;
    bool noapic = false;
    bool nomodeset = false;
    std::optional<uint32_t> intremap;

    void reset();

    // The kind of an option word, storing its value when `store` is set. Outside the
    // custom entry only memtest words count.
    std::optional<Kind> recognise(const std::string &word, bool customEntry, bool store);

    // The option as written on a kernel line; empty when it is not set.
    std::string render(uint32_t kind) const;
};

} // namespace orvik
