/*
 * Runs each VersionedFragments instance at its own version, comparing the written bytes with the
 * expected ones and checking them with xmllint.
 */
#include "SectionXml.h"

namespace testsections {

TEST_P(VersionedFragments, AreReadFixedUpAndWrittenForTheirVersion)
{
    const VersionedFragment &fragment = GetParam();
    const std::string xml = fragment.run(fragment.version, fragment.input);
    EXPECT_EQ(xml, fragment.expected) << fragment.label;
    EXPECT_TRUE(testxml::xmllintAccepts(QByteArray::fromStdString(xml))) << fragment.label;
}

} // namespace testsections
