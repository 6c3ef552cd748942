#pragma once

#include "XmlTestUtils.h"
#include "XmlVersionNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsections {

// Writes one section element the way its parent does: unselected, framed.
template <typename Section>
std::string written(const Section &section)
{
    return testxml::writeDocument([&](QXmlStreamWriter &writer) { section.write(writer, false); }).toStdString();
}

// A section's life in the document, cut down to one element: read from `input`,
// fixed up, given the document version, written.
using FragmentRun = std::function<std::string(const std::string &version, const std::string &input)>;

template <typename Section>
FragmentRun lifeOf(std::function<Section()> make)
{
    return [make](const std::string &version, const std::string &input) {
        Section section = make();
        testxml::ReaderAtRoot root(QByteArray::fromStdString(input));
        section.readIfMatches(root.reader);
        section.fixUp();
        section.setVersion(orvik::image_preferences::parseXmlVersion(QString::fromStdString(version)));
        return written(section);
    };
}

template <typename Section>
FragmentRun lifeOf()
{
    return lifeOf<Section>([] { return Section(); });
}

struct Fragment
{
    std::string label;
    FragmentRun run;
    std::string version;
    std::string input;
    std::string expected;
    // What a 3.2.0 document does not get of `expected`: each text occurs once.
    std::vector<std::string> goneAt320;
};

inline void PrintTo(const Fragment &fragment, std::ostream *out)
{
    *out << fragment.label;
}

class SectionFragments : public ::testing::TestWithParam<Fragment>
{};

} // namespace testsections
