#pragma once

#include "BootOptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// The boot entries and kernel options of the image's two boot configurations: legacy
// (ISOLINUX) and UEFI (GRUB). Both texts are kept word by word, so everything the tool
// does not understand is written back as it was read; the mode list and the options
// come from the legacy configuration.
class BootingParameters
{
public:
    // One boot entry: its name after "label" and its menu title.
    struct Mode
    {
        std::string name;
        std::string label;
    };

    class BootCfgData;
    class LegacyBootData;
    class UEFIData;

    // Both texts as read from their sections; the sizes are the room for writing back.
    BootingParameters(const std::vector<unsigned char> &legacy, const std::vector<unsigned char> &uefi);
    ~BootingParameters();
    BootingParameters(const BootingParameters &) = delete;
    BootingParameters &operator=(const BootingParameters &) = delete;

    uint64_t legacySectionSize() const { return m_legacySectionSize; }

    // Whether both texts were understood well enough to be rebuilt: a legacy configuration
    // is there, and rebuilding without edits keeps every option word and every " [DEFAULT]"
    // mark of both texts. Otherwise a rebuild would lose what the tool did not understand
    // (the options of a custom entry the legacy text lacks, for one), so the texts must be
    // left as they are and the boot parameters not offered for editing.
    bool readWhole() const { return m_readWhole; }
    uint64_t uefiSectionSize() const { return m_uefiSectionSize; }

    std::vector<Mode> modes() const { return m_modes; }
    std::optional<uint32_t> selectedMode() const { return m_selectedMode; }
    // False, changing nothing, for an index beyond the mode list; empty clears the selection.
    bool setSelectedMode(std::optional<uint32_t> index);

    const BootOptions &options() const { return m_options; }
    uint32_t memtest() const { return m_options.memtest; }
    // Clamped to BootOptions::maxMemtest.
    void setMemtest(uint32_t value);
    void resetOptions();

    // The custom entry's kernel options, recognised options in their fixed order; empty
    // without a custom entry.
    std::string customCommandLine() const;
    // Replaces the custom entry's kernel options in both configurations; adds a memtest
    // option when the text has none.
    void setCustomCommandLine(const std::string &options);

    std::vector<unsigned char> serializeLegacyBoot() const;
    std::vector<unsigned char> serializeUefi() const;

private:
    BootOptions m_options;
    uint64_t m_legacySectionSize;
    uint64_t m_uefiSectionSize;
    std::vector<Mode> m_modes;
    std::optional<uint32_t> m_selectedMode;
    std::unique_ptr<LegacyBootData> m_legacy;
    std::unique_ptr<UEFIData> m_uefi;
    bool m_readWhole = false;
};

} // namespace orvik
