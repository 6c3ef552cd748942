/*
 * Checks the preferences document end to end: parse turns bytes into a document, toXml writes it
 * back, and the tests compare the written text with exact bytes, with fragments, or with what
 * xmllint and openssl report on the same input. Parsing is checked for well-formedness against
 * xmllint's verdict, including the rule that zero bytes at the very end are padding. The tests
 * also cover how lists append across several elements and keep a selection that fits in eight
 * bits, how a process type follows from the selected process, how remote_ui survives a round trip
 * only when it was read, and how the integrity hash is built from version text only.
 */
#include "DocumentTestUtils.h"
#include "TestSupport.h"
#include "XmlTestUtils.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testdocument::parse;
using testdocument::toXml;

namespace {

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// A hand-written 4.10 fixture must come back byte for byte, with its indentation, through parse
// and toXml, so any change to the writer's layout fails here; xmllint must also accept the output.
TEST(DocumentRoundTrip, HandWrittenFixtureIsWrittenBackByteForByte)
{
    const std::string fixture = testsupport::readFile(testdocument::fixturePath("preferences-4.10.xml"));
    auto document = parse(fixture);
    // ASSERT stops the test here, so a parse failure is not reported a second time as a mismatch
    // against written defaults.
    ASSERT_FALSE(document->isMalformed());
    const std::string written = toXml(*document);
    EXPECT_EQ(written, fixture);
    EXPECT_TRUE(testxml::xmllintAccepts(QByteArray::fromStdString(written)));
}

TEST(DocumentRoundTrip, OutputIsWellFormedForXmllint)
{
    orvik::ImagePreferences defaults;
    const std::string xml = toXml(defaults);
    // With --noout, xmllint prints nothing on success, so its exit code alone decides; the written
    // XML is streamed into the message in case it fails.
    EXPECT_EQ(testsupport::runCommand("xmllint --noout -", xml).exitCode, 0) << xml;
    EXPECT_FALSE(contains(xml, "<?xml"));
}

// A document that has read nothing counts as malformed and not imported. Written, it has no
// remote_ui, an empty custom_fields list as a self-closing element, configuration with
// imported="false", and the workflow process selected.
TEST(DocumentDefaults, AreMalformedUnimportedAndWorkflowWithoutRemoteUi)
{
    orvik::ImagePreferences document;
    EXPECT_TRUE(document.isMalformed());
    EXPECT_FALSE(document.isImported());
    EXPECT_EQ(document.processType.get(), PRT_WORKFLOW);
    const std::string xml = toXml(document);
    EXPECT_FALSE(contains(xml, "remote_ui"));
    EXPECT_TRUE(contains(xml, "<custom_fields type=\"array\" key=\"custom_field\"/>"));
    EXPECT_TRUE(contains(xml, "<configuration skct=\"3.10.0\" imported=\"false\">"));
    EXPECT_TRUE(contains(xml, "<process selected=\"true\">workflow</process>"));
}

struct MalformedCase
{
    const char *label;
    // A std::string, so that rows built with an explicit length keep their zero bytes, which a
    // const char* would stop at.
    std::string bytes;
    bool malformed;
};

class DocumentWellFormedness : public ::testing::TestWithParam<MalformedCase>
{};

// Each row is judged twice, and the two verdicts must agree: once by the document's own parser and
// once by xmllint's exit code.
TEST_P(DocumentWellFormedness, AgreesWithXmllint)
{
    const MalformedCase &c = GetParam();
    auto document = parse(c.bytes);
    EXPECT_EQ(document->isMalformed(), c.malformed) << c.label;

    // Zero bytes behind the document are the image section's padding, not part of it.
    std::string content = c.bytes;
    while (!content.empty() && content.back() == '\0')
        content.pop_back();
    // The parser is given the original bytes and must drop the padding itself, while xmllint gets
    // them already stripped; 2>/dev/null hides xmllint's diagnostics, and any non-zero exit counts
    // as malformed.
    EXPECT_EQ(testsupport::runCommand("xmllint --noout - 2>/dev/null", content).exitCode != 0, c.malformed) << c.label;
}

// The explicit lengths keep the zero bytes: 14 is "<root>", one zero and "</root>"; 11 is
// "<root/>" and four zeros. Empty or whitespace-only input is malformed, and so is whitespace
// before a declaration, while whitespace around a root with no declaration is fine.
INSTANTIATE_TEST_SUITE_P(
    Table, DocumentWellFormedness,
    ::testing::Values(MalformedCase{"empty", "", true}, MalformedCase{"white space", " \n\t ", true},
                      MalformedCase{"unclosed root", "<root><kelmora version=\"4.4\"/>", true},
                      MalformedCase{"two roots", "<root/><root/>", true},
                      MalformedCase{"invalid UTF-8 byte",
                                    "<root><image><description>a\xff</description></image></root>", true},
                      MalformedCase{"zero byte inside", std::string("<root>\0</root>", 14), true},
                      MalformedCase{"mismatched tags", "<root><a></b></root>", true},
                      MalformedCase{"white space before the declaration", "\n<?xml version=\"1.0\"?><root/>", true},
                      MalformedCase{"well-formed", "<root><kelmora version=\"4.4\"/></root>", false},
                      MalformedCase{"trailing zero bytes", std::string("<root/>\0\0\0\0", 11), false},
                      MalformedCase{"surrounding white space", "\n  <root/>\n", false}));

// Only zero bytes at the very end are padding; xmllint stops reading at the
// first zero byte and cannot judge this case.
TEST(DocumentWellFormedness, ContentAfterAZeroByteIsMalformed)
{
    // 15 bytes are "<root/>", one zero byte and a second "<root/>", so the zero is not at the end
    // and is not treated as padding.
    EXPECT_TRUE(parse(std::string("<root/>\0<root/>", 15))->isMalformed());
}

// A document larger than any the product writes (64 MiB) is refused before it is read:
// one beyond 2 GiB overflowed the length handed to Qt. Just above the bound is enough to
// show the refusal, without 2 GiB of memory.
TEST(DocumentWellFormedness, DocumentLargerThanAnyRealOneIsMalformed)
{
    const std::string root = "<root>";
    const std::string end = "</root>";
    EXPECT_FALSE(parse(root + "   " + end)->isMalformed());
    // Exactly 64 MiB plus one byte in total: 6 bytes of start tag, 7 of end tag and 67108852
    // spaces make 67108865 bytes.
    const std::string xml = root + std::string((std::size_t(64) << 20) + 1 - root.size() - end.size(), ' ') + end;
    EXPECT_TRUE(parse(xml)->isMalformed());
}

TEST(DocumentWellFormedness, MalformedDocumentKeepsTheDefaults)
{
    // The root is never closed, so even the complete elements read before the break are dropped:
    // the version stays null and the description empty.
    auto document = parse("<root><kelmora version=\"4.4\"/><image><description>x</description></image>");
    EXPECT_TRUE(document->isMalformed());
    EXPECT_TRUE(document->header.version().isNull());
    EXPECT_EQ(document->image.description, "");
}

TEST(DocumentParsing, ProcessesListSelectsTheProcessType)
{
    const auto processes = [](const std::string &items) {
        // A recent version, so that no process type is restricted.
        return parse("<root><kelmora version=\"4.10\"/><processes type=\"array\" key=\"process\">" + items
                     + "</processes></root>")
            ->processType.get();
    };
    // An explicit selection wins, so "auto" selected gives PRT_AUTO.
    EXPECT_EQ(processes("<process>workflow</process><process selected=\"true\">auto</process>"), PRT_AUTO);
    // A list with items but no selection gives PRT_MANUAL, and so does a selected value that names
    // no known process.
    EXPECT_EQ(processes("<process>workflow</process><process>auto</process>"), PRT_MANUAL);
    EXPECT_EQ(processes("<process selected=\"true\">nonsense</process>"), PRT_MANUAL);
    // An empty list leaves the workflow type that a default document has.
    EXPECT_EQ(processes(""), PRT_WORKFLOW);
}

TEST(DocumentParsing, StringListsAppendAcrossListsAndKeepTheSelection)
{
    auto document = parse("<root><layouts type=\"array\" key=\"layout\"><layout>us</layout><layout>fr</layout>"
                          "<other>x</other><layout selected=\"true\">de</layout></layouts>"
                          "<layouts type=\"array\" key=\"layout\"><layout>ch</layout></layouts></root>");
    // Items of both lists append in document order, and the <other> element is skipped.
    EXPECT_EQ(document->keyboardLayouts.items, (std::vector<std::string>{"us", "fr", "de", "ch"}));
    // Index 2 is "de", counted among the layout items only, since the skipped <other> takes no
    // position.
    EXPECT_EQ(document->keyboardLayouts.selected, std::optional<unsigned char>(2));

    const std::string xml = toXml(*document);
    EXPECT_TRUE(contains(xml, "<layout selected=\"true\">de</layout>"));
    // Written and read again, the items and the selection compare equal as a whole.
    EXPECT_EQ(parse(xml)->keyboardLayouts, document->keyboardLayouts);
}

// A list of 300 items whose item 260 is marked selected; in eight bits that
// position would wrap to item 4.
std::string listWithFarSelection(const std::string &tag, const std::string &key, const std::string &item,
                                 const std::string &wrapTarget, const std::string &selected)
{
    // Item 4 is the wrap target because 260 - 256 = 4; for processes it is "semi", so a wrapped
    // index would choose semi rather than auto.
    std::string list = "<" + tag + " type=\"array\" key=\"" + key + "\">";
    for (int i = 0; i < 300; ++i)
        list += i == 260 ? selected : i == 4 ? wrapTarget : item;
    return list + "</" + tag + ">";
}

TEST(DocumentParsing, SelectionBeyondWhatEightBitsHoldIsIgnored)
{
    auto document = parse("<root>"
                          + listWithFarSelection("locales", "locale", "<locale>l</locale>", "<locale>l</locale>",
                                                 "<locale selected=\"true\">x</locale>")
                          + listWithFarSelection("processes", "process", "<process>workflow</process>",
                                                 "<process>semi</process>", "<process selected=\"true\">auto</process>")
                          + listWithFarSelection("erasure_standards", "standard", "<standard/>", "<standard/>",
                                                 "<standard selected=\"true\"/>")
                          + "</root>");
    // All 300 items are kept; only the selection is dropped.
    EXPECT_EQ(document->locales.items.size(), 300u);
    EXPECT_FALSE(document->locales.selected.has_value());
    // With the selection dropped, the process list falls back to PRT_MANUAL, the same as a list
    // with nothing selected.
    EXPECT_EQ(document->processType.get(), PRT_MANUAL);
    EXPECT_EQ(document->erasureStandards.standards.size(), 300u);
    EXPECT_FALSE(document->erasureStandards.selected.get().has_value());
}

TEST(DocumentParsing, StandardsListsKeepTheirSelection)
{
    // Three standards with the second one selected give index 1. Written out, each is an empty
    // standard with enabled="false", an empty id and an empty name, the selected one putting its
    // selected attribute first, and indented six spaces. A 4.4 document also writes an empty
    // verification_standards list.
    auto document = parse("<root><kelmora version=\"4.4\"/><erasure_standards type=\"array\" key=\"standard\">"
                          "<standard/><standard selected=\"true\"/><standard/></erasure_standards></root>");
    EXPECT_EQ(document->erasureStandards.standards.size(), 3u);
    EXPECT_EQ(document->erasureStandards.selected.get(), std::optional<unsigned char>(1));
    const std::string xml = toXml(*document);
    const std::string empty = "<standard enabled=\"false\" id=\"\" name=\"\"/>";
    EXPECT_TRUE(contains(xml, empty
                                  + "\n      <standard selected=\"true\" enabled=\"false\" id=\"\" name=\"\"/>\n"
                                    "      "
                                  + empty));
    EXPECT_TRUE(contains(xml, "<verification_standards type=\"array\" key=\"standard\"/>"));
}

TEST(DocumentParsing, SectionsInsideUnknownElementsAreStillFound)
{
    // Known sections are looked for at any depth, so an unknown wrapper element does not hide
    // image.
    auto document = parse("<root><wrapper><image><description>found</description></image></wrapper></root>");
    EXPECT_EQ(document->image.description, "found");
}

TEST(DocumentParsing, ShutdownAndRestartAreToldApartByName)
{
    // A semi-automatic process, which may end with a restart.
    auto document = parse("<root><processes type=\"array\" key=\"process\"><process selected=\"true\">semi</process>"
                          "</processes><system_restart><after_erasure>true</after_erasure></system_restart></root>");
    // after_erasure is stored only in the section it was read from.
    EXPECT_TRUE(document->systemRestart.after_erasure.get());
    EXPECT_FALSE(document->systemShutdown.after_erasure.get());
}

TEST(DocumentParsing, ImportedFlagIsWrittenIntoConfiguration)
{
    // The third argument marks the document as imported; the second is the one that the integrity
    // test sets to true to ask for an update.
    auto document = parse("<root/>", false, true);
    EXPECT_TRUE(document->isImported());
    EXPECT_TRUE(contains(toXml(*document), "imported=\"true\""));
}

TEST(DocumentParsing, DescriptionIsCutToThirtyBytesOnACharacterBoundary)
{
    const auto description = [](const std::string &text) {
        return parse("<root><image><description>" + text + "</description></image></root>")->image.description;
    };
    EXPECT_EQ(description(std::string(40, 'a')), std::string(30, 'a'));
    // "ü" takes two UTF-8 bytes, so 29 + 2 = 31 bytes; cutting at 30 would split it, so the whole
    // character goes and 29 bytes remain.
    EXPECT_EQ(description(std::string(29, 'a') + "ü"), std::string(29, 'a')); // ü would need bytes 30 and 31
    // 28 + 2 = 30 bytes fit exactly, so nothing is cut.
    EXPECT_EQ(description(std::string(28, 'a') + "ü"), std::string(28, 'a') + "ü");
}

struct RemoteUiCase
{
    const char *element;
    // An empty string means that remote_ui must be absent from the output.
    const char *written;
};

class RemoteUiSurvival : public ::testing::TestWithParam<RemoteUiCase>
{};

TEST_P(RemoteUiSurvival, IsWrittenBackOnlyWhenRead)
{
    auto document = parse(std::string("<root>") + GetParam().element + "</root>");
    const std::string xml = toXml(*document);
    // Tests the first character, so an empty written string takes the absence branch.
    if (*GetParam().written)
        EXPECT_TRUE(contains(xml, GetParam().written)) << xml;
    else
        EXPECT_FALSE(contains(xml, "remote_ui")) << xml;
}

// Absent stays absent. Port 0, and port 70000, which is beyond 65535, are both written as 8080.
// The text "yes" is not accepted as true and is written as false, while port 22 is kept. An empty
// element is written as false with no port attribute.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteUiSurvival,
    ::testing::Values(
        RemoteUiCase{"", ""}, RemoteUiCase{"<remote_ui>false</remote_ui>", "<remote_ui>false</remote_ui>"},
        RemoteUiCase{"<remote_ui port=\"0\">true</remote_ui>", "<remote_ui port=\"8080\">true</remote_ui>"},
        RemoteUiCase{"<remote_ui port=\"70000\">true</remote_ui>", "<remote_ui port=\"8080\">true</remote_ui>"},
        RemoteUiCase{"<remote_ui port=\"22\">yes</remote_ui>", "<remote_ui port=\"22\">false</remote_ui>"},
        RemoteUiCase{"<remote_ui/>", "<remote_ui>false</remote_ui>"}));

std::string cliIntegrity(const std::string &text)
{
    // base64 of the raw SHA-256 digest, with -w0 so there is no line break; 32 digest bytes become
    // 44 characters with one '='.
    return testsupport::runCommand("openssl dgst -sha256 -binary | base64 -w0", text).output;
}

TEST(DocumentIntegrity, ValueMatchesTheOpensslDigestOfTheVersionText)
{
    auto document = parse("<root><kelmora version=\"4.4.0\"/><version><generation>1</generation>"
                          "<major>2</major><minor>3</minor></version></root>");
    // The header "4.4.0" appears as "4.4" in the hashed text, and the three product version parts
    // are joined with dots.
    EXPECT_EQ(document->integrityHash(), cliIntegrity("/XML/4.4/SKV/1.2.3"));
    EXPECT_EQ(document->integrityHash().size(), 44u);
}

TEST(DocumentIntegrity, ComparesStoredAgainstComputed)
{
    const std::string versions = "<kelmora version=\"3.65\"/><version><generation>6</generation>"
                                 "<major>07</major><minor>1</minor></version>";
    // The header "3.65" appears as "3.6.5" in the hashed text, and the major part "07" keeps its
    // leading zero.
    const std::string good = cliIntegrity("/XML/3.6.5/SKV/6.07.1");
    EXPECT_FALSE(parse("<root>" + versions + "<integrity>" + good + "</integrity></root>")->isIntegrityCompromised());
    // Only an exact match counts: a prefixed value, an empty element and a missing element are all
    // reported as compromised.
    EXPECT_TRUE(parse("<root>" + versions + "<integrity>x" + good + "</integrity></root>")->isIntegrityCompromised());
    EXPECT_TRUE(parse("<root>" + versions + "<integrity/></root>")->isIntegrityCompromised());
    EXPECT_TRUE(parse("<root>" + versions + "</root>")->isIntegrityCompromised());

    // Asking for an update stores the fresh value right after reading.
    auto updated = parse("<root>" + versions + "<integrity>stale</integrity></root>", true);
    EXPECT_FALSE(updated->isIntegrityCompromised());
    EXPECT_TRUE(contains(toXml(*updated), "<integrity>" + good + "</integrity>"));
}

TEST(DocumentIntegrity, CoversVersionsButNotSettings)
{
    // Each document is reparsed from scratch, so its hash depends only on the body given here.
    const auto hashOf = [](const std::string &body) { return parse("<root>" + body + "</root>")->integrityHash(); };
    const std::string base = hashOf("<kelmora version=\"4.4\"/>");
    // "4.4.0" and "4.4" give the same hash, while a different version or any product version part
    // changes it; settings such as the description are not part of the hashed text.
    EXPECT_EQ(hashOf("<kelmora version=\"4.4.0\"/>"), base);
    EXPECT_EQ(hashOf("<kelmora version=\"4.4\"/><image><description>d</description></image>"), base);
    EXPECT_NE(hashOf("<kelmora version=\"4.5\"/>"), base);
    EXPECT_NE(hashOf("<kelmora version=\"4.4\"/><version><minor>1</minor></version>"), base);
}

} // namespace
