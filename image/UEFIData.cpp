#include "UEFIData.h"

namespace orvik {

BootingParameters::UEFIData::UEFIData(BootingParameters &owner, const std::vector<unsigned char> &text)
    : BootCfgData(owner, text, Syntax{"default=", "linuxefi /arch/boot/x86_64/vmlinuz-skv-linux", 2, false})
{
    enum class Expect { Default, Id, Kernel };
    static const std::string idPrefix = "--id=";
    Expect expect = Expect::Default;
    std::string entryId;

    for (size_t line = 0; line < m_lines.size(); ++line) {
        const std::vector<std::string> &words = m_lines[line].words;
        for (size_t word = 0; word < words.size(); ++word) {
            const std::string &current = words[word];
            switch (expect) {
            case Expect::Default:
                if (current.find("default=") != std::string::npos) {
                    m_defaultPosition = Position{line, word};
                    expect = Expect::Id;
                }
                break;
            case Expect::Id:
                if (current.find(idPrefix) != std::string::npos) {
                    entryId = current.substr(idPrefix.size());
                    expect = Expect::Kernel;
                }
                break;
            case Expect::Kernel:
                if (current == "linuxefi") {
                    addKernelLine(line, word, entryId == "custom");
                    word = words.size();
                    expect = Expect::Id;
                }
                break;
            }
        }
    }
}

} // namespace orvik
