/*
 * Runs each SectionFragments instance twice. At its own version, the written bytes must match the
 * expected ones and pass xmllint. At 3.2.0, they must equal the expected bytes with each goneAt320
 * text cut out.
 */
#include "SectionFragments.h"

namespace testsections {

TEST_P(SectionFragments, ReadFixedUpAndWrittenGivesTheExpectedBytes)
{
    const Fragment &fragment = GetParam();
    const std::string xml = fragment.run(fragment.version, fragment.input);
    EXPECT_EQ(xml, fragment.expected) << fragment.label;
    EXPECT_TRUE(testxml::xmllintAccepts(QByteArray::fromStdString(xml))) << fragment.label;
}

TEST_P(SectionFragments, AtVersion320LeavesOutExactlyTheGatedParts)
{
    const Fragment &fragment = GetParam();
    std::string expected = fragment.expected;
    for (const std::string &gone : fragment.goneAt320) {
        const auto at = expected.find(gone);
        // Each gated text must occur exactly once in the expected bytes; a missing text or a
        // second copy would make the cut ambiguous, so the test stops there.
        ASSERT_NE(at, std::string::npos) << fragment.label << ": " << gone;
        ASSERT_EQ(expected.find(gone, at + 1), std::string::npos) << fragment.label << ": " << gone;
        expected.erase(at, gone.size());
    }
    EXPECT_EQ(fragment.run("3.2.0", fragment.input), expected) << fragment.label;
}

} // namespace testsections
