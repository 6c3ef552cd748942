/*
 * Reads the UEFI boot configuration word by word. The first word containing "default=" marks the
 * default position. After that, each word containing "--id=" names an entry, and the next
 * "linuxefi" word registers that entry's kernel line, flagged custom for the id "custom". Unlike
 * the legacy reader, it adds no modes.
 */
#include "UEFIData.h"

namespace orvik {

BootingParameters::UEFIData::UEFIData(BootingParameters &owner, const std::vector<unsigned char> &text)
    : BootCfgData(owner, text, false)
{
    enum class Expect { Default, Id, Kernel };
    static const std::string idPrefix = "--id=";
    Expect expect = Expect::Default;
    std::string entryId;

    scanWords([&](size_t line, size_t word) {
        const std::string &current = m_lines[line].words[word];
        switch (expect) {
        case Expect::Default:
            if (current.find("default=") != std::string::npos) {
                m_defaultPosition = Position{line, word};
                expect = Expect::Id;
            }
            return false;
        case Expect::Id:
            if (current.find(idPrefix) != std::string::npos) {
                // Cuts at the prefix's length, so "--id=custom" yields "custom".
                entryId = current.substr(idPrefix.size());
                expect = Expect::Kernel;
            }
            return false;
        case Expect::Kernel:
            if (current != "linuxefi")
                return false;
            addKernelLine(line, word, entryId == "custom");
            // Back to waiting for an id, so each entry registers at most one kernel line.
            expect = Expect::Id;
            return true;
        }
        return false;
    });
}

std::vector<unsigned char> BootingParameters::UEFIData::serialize() const
{
    return serializeLines("default=");
}

void BootingParameters::UEFIData::setCustomOptions(const std::string &options)
{
    replaceCustomLine("linuxefi /arch/boot/x86_64/vmlinuz-skv-linux", options);
}

std::string BootingParameters::UEFIData::customOptions() const
{
    return joinOptions(2);
}

} // namespace orvik
