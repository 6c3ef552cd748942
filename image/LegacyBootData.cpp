/*
 * Reads the boot configuration text word by word with a state machine that waits for "default",
 * then for each entry's "label", "menu label" and "append" in turn. Along the way it fills the
 * owner's mode list and selected mode, and registers each entry's kernel line through the base
 * class. Labels met before the default name are never recorded. A mode is selected only when its
 * label equals that name. Saving and the custom options go to base helpers, with "" and "append"
 * as the line texts and 1 as the word index.
 */
#include "LegacyBootData.h"

namespace orvik {

namespace {

// Joins the words from index first on with single spaces. For example,
// {"menu","label","Safe","mode"} from 2 gives "Safe mode"; a first at or past the end gives an
// empty string.
std::string joined(const std::vector<std::string> &words, size_t first)
{
    std::string text;
    for (size_t i = first; i < words.size(); ++i)
        text += (i > first ? " " : "") + words[i];
    return text;
}

} // namespace

BootingParameters::LegacyBootData::LegacyBootData(BootingParameters &owner, const std::vector<unsigned char> &text)
    : BootCfgData(owner, text, true)
{
    enum class Expect { Default, DefaultName, Label, LabelName, Menu, MenuLabel, Append };
    Expect expect = Expect::Default;
    std::string defaultName;
    std::string entryName;

    scanWords([&](size_t line, size_t word) {
        const std::vector<std::string> &words = m_lines[line].words;
        const std::string &current = words[word];
        switch (expect) {
        case Expect::Default:
            if (current == "default")
                expect = Expect::DefaultName;
            return false;
        case Expect::DefaultName:
            defaultName = current;
            m_defaultPosition = Position{line, word};
            expect = Expect::Label;
            return false;
        case Expect::Label:
            if (current == "label")
                expect = Expect::LabelName;
            return false;
        case Expect::LabelName:
            entryName = current;
            if (current == defaultName)
                m_owner.m_selectedMode = uint32_t(m_owner.m_modes.size());
            m_owner.m_modes.push_back(Mode{current, {}});
            expect = Expect::Menu;
            return false;
        case Expect::Menu:
            if (current == "menu")
                expect = Expect::MenuLabel;
            return false;
        case Expect::MenuLabel:
            // A "menu" not followed by "label" leaves the reader waiting for the next "label"
            // word.
            if (current != "label")
                return false;
            m_owner.m_modes.back().label = joined(words, word + 1);
            // The kernel line is looked for from the next line on.
            expect = Expect::Append;
            return true;
        case Expect::Append:
            if (current != "append")
                return false;
            // Only the entry labelled "custom" gets its kernel line flagged as the custom one.
            addKernelLine(line, word, entryName == "custom");
            expect = Expect::Label;
            return true;
        }
        return false;
    });
}

std::vector<unsigned char> BootingParameters::LegacyBootData::serialize() const
{
    return serializeLines("");
}

void BootingParameters::LegacyBootData::setCustomOptions(const std::string &options)
{
    replaceCustomLine("append", options);
}

std::string BootingParameters::LegacyBootData::customOptions() const
{
    return joinOptions(1);
}

} // namespace orvik
