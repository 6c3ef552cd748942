#include "BootCfgData.h"

#include <algorithm>
#include <cctype>

namespace orvik {

namespace {

const std::string defaultMark = " [DEFAULT]";

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t end; (end = text.find(separator, begin)) != std::string::npos; begin = end + 1)
        parts.push_back(text.substr(begin, end - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

void replaceAll(std::string &text, const std::string &pattern, const std::string &replacement)
{
    // An empty pattern matches at every position.
    if (pattern.empty())
        return;
    for (size_t at = 0; (at = text.find(pattern, at)) != std::string::npos; at += replacement.size())
        text.replace(at, pattern.size(), replacement);
}

std::string trimmed(const std::string &text)
{
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), isSpace).base();
    return {begin, end};
}

// Writes options into a line in their fixed order: the first option word of a line
// takes all options up to its own kind, later ones only those not yet written.
class OptionWriter
{
public:
    OptionWriter(const BootOptions &options, std::string &text) : m_options(options), m_text(text) {}

    // At an option word: the options it writes take the word's place, its separator
    // included, so that the spacing before the word survives a rebuild.
    void writeAt(uint32_t kind)
    {
        if (m_next <= kind)
            m_text += ' ';
        writeUpTo(kind);
    }

    void writeUpTo(uint32_t kind)
    {
        for (; m_next <= kind; ++m_next) {
            // A space only where none precedes, so that an option that renders empty
            // leaves no extra space.
            if (m_text.empty() || m_text.back() != ' ')
                m_text += ' ';
            m_text += m_options.render(m_next);
        }
    }

private:
    const BootOptions &m_options;
    std::string &m_text;
    uint32_t m_next = 0;
};

} // namespace

BootingParameters::BootCfgData::BootCfgData(BootingParameters &owner, const std::vector<unsigned char> &text,
                                            bool storesOptions)
    : m_owner(owner), m_storesOptions(storesOptions)
{
    std::string content(text.begin(), std::find(text.begin(), text.end(), 0));
    // The marks are the tool's own output; the selection is rebuilt from the default entry.
    // Removing a mark can join the text around it into another one, which goes too: left
    // in, the next read would remove it.
    while (content.find(defaultMark) != std::string::npos)
        replaceAll(content, defaultMark, "");
    // Lines are written back trimmed, so they are read trimmed too: otherwise a keyword
    // behind a tab, or an option before a carriage return, would be found only after a save.
    for (const std::string &line : split(content, '\n'))
        m_lines.push_back(Line{split(trimmed(line), ' '), {}});
}

void BootingParameters::BootCfgData::scanWords(const std::function<bool(size_t, size_t)> &visit) const
{
    for (size_t line = 0; line < m_lines.size(); ++line) {
        for (size_t word = 0; word < m_lines[line].words.size(); ++word) {
            if (visit(line, word))
                break;
        }
    }
}

void BootingParameters::BootCfgData::addKernelLine(size_t line, size_t keyword, bool custom)
{
    Line &kernelLine = m_lines[line];
    for (size_t word = keyword + 1; word < kernelLine.words.size(); ++word) {
        // The kernel splits its command line at any white space, so a tab or carriage return
        // around an option word is no part of the option; a rebuild trims them anyway when
        // the word ends up last on its line, behind dropped option words.
        const std::string bare = trimmed(kernelLine.words[word]);
        if (const auto kind = m_owner.m_options.recognise(bare, custom, m_storesOptions))
            kernelLine.optionKinds[uint32_t(word)] = *kind;
    }
    if (custom) {
        m_customLine = line;
        m_customKeyword = keyword;
    }
}

std::vector<unsigned char> BootingParameters::BootCfgData::serializeLines(const std::string &defaultPrefix) const
{
    const std::optional<uint32_t> selected = m_owner.m_selectedMode;
    std::string result;
    for (size_t lineIndex = 0; lineIndex < m_lines.size(); ++lineIndex) {
        const Line &line = m_lines[lineIndex];
        std::string text;
        OptionWriter writer(m_owner.m_options, text);
        for (size_t wordIndex = 0; wordIndex < line.words.size(); ++wordIndex) {
            const auto kind = line.optionKinds.find(uint32_t(wordIndex));
            // With nothing selected the default word stays as read: dropping it would lose the
            // place a later selection is written to, and the next read would take the word
            // after it for the default entry's name.
            const bool atDefault =
                m_defaultPosition && m_defaultPosition->line == lineIndex && m_defaultPosition->word == wordIndex;
            if (atDefault && selected) {
                text += " " + defaultPrefix + m_owner.m_modes[*selected].name;
            } else if (kind != line.optionKinds.end()) {
                writer.writeAt(kind->second);
            } else {
                if (wordIndex > 0)
                    text += ' ';
                text += line.words[wordIndex];
            }
        }
        if (!line.optionKinds.empty())
            writer.writeUpTo(lineIndex == m_customLine ? BootOptions::lastKind : BootOptions::Memtest);
        if (lineIndex > 0)
            result += '\n';
        result += trimmed(text);
    }

    if (selected) {
        const std::string &label = m_owner.m_modes[*selected].label;
        replaceAll(result, label, label + defaultMark);
    }
    return {result.begin(), result.end()};
}

std::string BootingParameters::BootCfgData::joinOptions(size_t optionsAfterKeyword) const
{
    if (!m_customLine)
        return {};
    const Line &line = m_lines[*m_customLine];
    std::string text;
    OptionWriter writer(m_owner.m_options, text);
    for (size_t wordIndex = m_customKeyword + optionsAfterKeyword; wordIndex < line.words.size(); ++wordIndex) {
        const auto kind = line.optionKinds.find(uint32_t(wordIndex));
        if (kind != line.optionKinds.end())
            writer.writeAt(kind->second);
        else
            text += ' ' + line.words[wordIndex];
    }
    if (!line.optionKinds.empty())
        writer.writeUpTo(BootOptions::lastKind);
    return trimmed(text);
}

void BootingParameters::BootCfgData::replaceCustomLine(const std::string &kernelLine, const std::string &options)
{
    if (!m_customLine)
        return;
    m_lines[*m_customLine] = Line{split(kernelLine + " " + options, ' '), {}};
    addKernelLine(*m_customLine, 0, true);
}

} // namespace orvik
