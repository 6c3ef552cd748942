#pragma once

#include "SectionFragments.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

// Expected forms of written sections, and a section's life in the document
// for sections whose fix-up depends on the document version.
namespace testsections {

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
FragmentRun inDocumentOrder()
{
    return [](const std::string &version, const std::string &input) {
        Section section;
        testxml::ReaderAtRoot root(QByteArray::fromStdString(input));
        section.readIfMatches(root.reader);
        section.setVersion(orvik::image_preferences::parseXmlVersion(QString::fromStdString(version)));
        section.fixUp();
        return written(section);
    };
}

// Reads one section element, as the document does before its fix-up.
template <typename Section>
void readInto(Section &section, const std::string &xml)
{
    testxml::ReaderAtRoot root(QByteArray::fromStdString(xml));
    section.readIfMatches(root.reader);
}

// A fragment whose written form is given for one document version only.
struct VersionedFragment
{
    std::string label;
    FragmentRun run;
    std::string version;
    std::string input;
    std::string expected;
};

inline void PrintTo(const VersionedFragment &fragment, std::ostream *out)
{
    *out << fragment.label;
}

class VersionedFragments : public ::testing::TestWithParam<VersionedFragment>
{};

} // namespace testsections
