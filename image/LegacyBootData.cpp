#include "LegacyBootData.h"

namespace orvik {

namespace {

std::string joined(const std::vector<std::string> &words, size_t first)
{
    std::string text;
    for (size_t i = first; i < words.size(); ++i)
        text += (i > first ? " " : "") + words[i];
    return text;
}

} // namespace

BootingParameters::LegacyBootData::LegacyBootData(BootingParameters &owner, const std::vector<unsigned char> &text)
    : BootCfgData(owner, text, Syntax{"", "append", 1, true})
{
    enum class Expect { Default, DefaultName, Label, LabelName, Menu, MenuLabel, Append };
    Expect expect = Expect::Default;
    std::string defaultName;
    std::string entryName;

    for (size_t line = 0; line < m_lines.size(); ++line) {
        const std::vector<std::string> &words = m_lines[line].words;
        for (size_t word = 0; word < words.size(); ++word) {
            const std::string &current = words[word];
            switch (expect) {
            case Expect::Default:
                if (current == "default")
                    expect = Expect::DefaultName;
                break;
            case Expect::DefaultName:
                defaultName = current;
                m_defaultPosition = Position{line, word};
                expect = Expect::Label;
                break;
            case Expect::Label:
                if (current == "label")
                    expect = Expect::LabelName;
                break;
            case Expect::LabelName:
                entryName = current;
                if (current == defaultName)
                    m_owner.m_selectedMode = uint32_t(m_owner.m_modes.size());
                m_owner.m_modes.push_back(Mode{current, {}});
                expect = Expect::Menu;
                break;
            case Expect::Menu:
                if (current == "menu")
                    expect = Expect::MenuLabel;
                break;
            case Expect::MenuLabel:
                if (current == "label") {
                    m_owner.m_modes.back().label = joined(words, word + 1);
                    // The kernel line is looked for from the next line on.
                    word = words.size();
                    expect = Expect::Append;
                }
                break;
            case Expect::Append:
                if (current == "append") {
                    addKernelLine(line, word, entryName == "custom");
                    word = words.size();
                    expect = Expect::Label;
                }
                break;
            }
        }
    }
}

} // namespace orvik
