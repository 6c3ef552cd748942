/*
 * Checks how one skip-sector range is read from XML and written back at document version 4.10.0,
 * using the shared fragment fixture. Each fragment pairs input children with the expected output
 * built by range. The cases cover signed 64-bit sector numbers, text that is not a number, unknown
 * children and a comment capped at 256 bytes without splitting a UTF-8 character.
 */
#include "SectionFragments.h"
#include "SkipSector.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;

namespace {

// The expected output always writes start, end and comment in that order, whatever order the input
// used, and a missing child is written as 0 or as an empty comment.
std::string range(const std::string &start, const std::string &end, const std::string &comment)
{
    return "\n<exclude_verification_range>\n  <start_sector>" + start + "</start_sector>\n  <end_sector>" + end
           + "</end_sector>\n  <comment>" + comment + "</comment>\n</exclude_verification_range>\n";
}

std::string input(const std::string &children)
{
    return "<exclude_verification_range>" + children + "</exclude_verification_range>";
}

Fragment skip(const std::string &label, const std::string &children, const std::string &expected)
{
    return {"SkipSector: " + label, lifeOf<SkipSector>(), "4.10.0", input(children), expected, {}};
}

// 'ü' takes two bytes in UTF-8. So 255 a's plus 'ü' is 257 bytes, and the cut keeps only the 255
// a's, while 254 a's plus 'ü' is exactly 256 bytes and stays whole.
const std::string a300(300, 'a');
const std::string a256(256, 'a');
const std::string a255(255, 'a');

// 9223372036854775808 is one past the largest signed 64-bit value, so it reads as 0, just like
// "12abc".
const Fragment skipSectorFragments[] = {
    skip("negative start, empty comment", "<comment/><end_sector>10</end_sector><start_sector>-5</start_sector>",
         range("-5", "10", "")),
    skip("text that is no number is 0, a missing end is 0", "<start_sector>12abc</start_sector>", range("0", "0", "")),
    skip("the 64-bit extremes",
         "<start_sector>-9223372036854775808</start_sector>"
         "<end_sector>9223372036854775807</end_sector>",
         range("-9223372036854775808", "9223372036854775807", "")),
    skip("beyond 64 bits is no number", "<start_sector>9223372036854775808</start_sector>", range("0", "0", "")),
    skip("a comment of 300 bytes keeps its first 256", "<comment>" + a300 + "</comment>", range("0", "0", a256)),
    skip("a comment of 256 bytes stays whole", "<comment>" + a256 + "</comment>", range("0", "0", a256)),
    skip("the cut never splits a character", "<comment>" + a255 + "ü</comment>", range("0", "0", a255)),
    skip("a character ending on byte 256 stays", "<comment>" + std::string(254, 'a') + "ü</comment>",
         range("0", "0", std::string(254, 'a') + "ü")),
    skip("unknown children are ignored", "<start>1</start><comment>x &lt; y</comment>", range("0", "0", "x &lt; y")),
};

INSTANTIATE_TEST_SUITE_P(SkipRanges, SectionFragments, ::testing::ValuesIn(skipSectorFragments));

} // namespace
