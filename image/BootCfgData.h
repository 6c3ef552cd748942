#pragma once

#include "BootingParameters.h"

#include <functional>
#include <map>

namespace orvik {

// One boot configuration as lines of words (split at every single space, so spacing
// survives), with the places the tool rewrites: the default entry's word, the option
// words of kernel lines and the custom entry's kernel line.
class BootingParameters::BootCfgData
{
public:
    struct Line
    {
        std::vector<std::string> words;
        std::map<uint32_t, uint32_t> optionKinds; // word index -> BootOptions::Kind
    };

    std::vector<unsigned char> serialize() const;
    std::string customOptions() const;
    // Replaces the custom entry's kernel line, if there is one, by the kernel keyword
    // and the options.
    void setCustomOptions(const std::string &options);

protected:
    // What differs between ISOLINUX and GRUB.
    struct Syntax
    {
        std::string defaultPrefix;     // written before the selected mode's name
        std::string customKernelLine;  // the words before the options of a rewritten custom line
        size_t optionsAfterKeyword;    // words from the kernel keyword to the first option
        bool storesOptions;            // whether this configuration's option words set the values
    };

    BootCfgData(BootingParameters &owner, const std::vector<unsigned char> &text, Syntax syntax);
    ~BootCfgData() = default;

    // Visits every word in order; a visitor that returns true skips the rest of its line.
    void scanWords(const std::function<bool(size_t line, size_t word)> &visit) const;

    // Records a kernel line found at `keyword` in `line`, and its option words.
    void addKernelLine(size_t line, size_t keyword, bool custom);

    BootingParameters &m_owner;
    std::vector<Line> m_lines;
    struct Position
    {
        size_t line;
        size_t word;
    };
    std::optional<Position> m_defaultPosition;

private:
    Syntax m_syntax;
    std::optional<size_t> m_customLine;
    size_t m_customOptionsStart = 0;
};

} // namespace orvik
