#pragma once

#include "BootingParameters.h"

#include <functional>
#include <map>

namespace orvik {

// One boot configuration as lines of words (split at every single space, so spacing
// survives), with the places the tool rewrites: the default entry's word, the option
// words of kernel lines and the custom entry's kernel line. The derived classes know
// the syntax: ISOLINUX or GRUB.
class BootingParameters::BootCfgData
{
public:
    struct Line
    {
        std::vector<std::string> words;
        std::map<uint32_t, uint32_t> optionKinds; // word index -> BootOptions::Kind
    };

    // The rebuilt text.
    virtual std::vector<unsigned char> serialize() const = 0;
    // Replaces the custom entry's kernel line, if there is one, by the kernel keyword
    // and the options.
    virtual void setCustomOptions(const std::string &options) = 0;
    // The custom entry's kernel options, recognised options in their fixed order; empty
    // without a custom entry.
    virtual std::string customOptions() const = 0;
    virtual ~BootCfgData() = default;

    BootCfgData(const BootCfgData &) = delete;
    BootCfgData &operator=(const BootCfgData &) = delete;

protected:
    // `storesOptions`: whether this configuration's option words set the option values.
    BootCfgData(BootingParameters &owner, const std::vector<unsigned char> &text, bool storesOptions);

    // Visits every word in order; a visitor that returns true skips the rest of its line.
    void scanWords(const std::function<bool(size_t line, size_t word)> &visit) const;

    // Records a kernel line found at `keyword` in `line`, and its option words.
    void addKernelLine(size_t line, size_t keyword, bool custom);

    // The steps of the operations above, given what differs between the syntaxes: the
    // text written before the selected mode's name, the words of a rewritten custom line
    // before its options, and where the options begin, counted from the kernel keyword.
    std::vector<unsigned char> serializeLines(const std::string &defaultPrefix) const;
    std::string joinOptions(size_t optionsAfterKeyword) const;
    void replaceCustomLine(const std::string &kernelLine, const std::string &options);

    BootingParameters &m_owner;
    std::vector<Line> m_lines;
    struct Position
    {
        size_t line;
        size_t word;
    };
    std::optional<Position> m_defaultPosition;

private:
    bool m_storesOptions;
    std::optional<size_t> m_customLine;
    // Where the custom line's kernel keyword stands.
    size_t m_customKeyword = 0;
};

} // namespace orvik
