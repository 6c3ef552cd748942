#pragma once

#include "SectionFragments.h"

#include <initializer_list>
#include <string>

// Expected forms of the networking sections, as the writer lays them out.
namespace testnetwork {

inline std::string child(const std::string &tag, const std::string &text)
{
    return "<" + tag + ">" + text + "</" + tag + ">";
}

inline std::string secret(const std::string &tag, const std::string &text)
{
    return "<" + tag + " encrypted=\"" + (text.empty() ? "false" : "true") + "\">" + text + "</" + tag + ">";
}

// One written section element: its children one to a line.
inline std::string element(const std::string &tag, std::initializer_list<std::string> children)
{
    std::string xml = "\n<" + tag + ">\n";
    for (const std::string &line : children)
        xml += "  " + line + "\n";
    return xml + "</" + tag + ">\n";
}

// A section's life in the document: read, given the document version, fixed
// up, written. Unlike the plain fragment run, the fix-up sees the version.
template <typename Section>
testsections::FragmentRun inDocumentOrder()
{
    return [](const std::string &version, const std::string &input) {
        Section section;
        testxml::ReaderAtRoot root(QByteArray::fromStdString(input));
        section.readIfMatches(root.reader);
        section.setVersion(orvik::image_preferences::parseXmlVersion(QString::fromStdString(version)));
        section.fixUp();
        return testsections::written(section);
    };
}

// Reads one section element, as the document does before its fix-up.
template <typename Section>
void readInto(Section &section, const std::string &xml)
{
    testxml::ReaderAtRoot root(QByteArray::fromStdString(xml));
    section.readIfMatches(root.reader);
}

} // namespace testnetwork
