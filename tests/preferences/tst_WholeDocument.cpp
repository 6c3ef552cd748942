/*
 * Checks the whole preferences document end to end by parsing the fixture and writing it back with
 * parse and toXml. The output is compared against a fresh 4.10 document, against the fixture
 * itself, and against one expected file per version. elementOf cuts single elements out of the
 * written text by their indentation, so sections can be compared one at a time. secretsOf walks
 * the output with a QXmlStreamReader and files each credential under its enclosing section. The
 * parameterised suite rewrites the fixture under three version strings through writtenAt, then
 * checks the written text and that each non-empty secret opens with the product key.
 */
#include "DocumentTestUtils.h"
#include "EnvelopeCli.h"
#include "TestSupport.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

using testdocument::parse;
using testdocument::toXml;

namespace {

// The whole-document fixture holds every section of the document away from
// its defaults, in a state that the document's own rules keep.
const std::string fixtureName = "preferences-4.10.xml";

std::string fixture()
{
    // The file is read again on every call and nothing is cached, so no test sees another test's
    // changes.
    return testsupport::readFile(testdocument::fixturePath(fixtureName));
}

// The fixture's settings in an image of another product version: the same
// text under another version, through the parse with all its rules.
std::string writtenAt(const std::string &version)
{
    std::string xml = fixture();
    const std::string header = "version=\"4.10\"/>";
    // Only the first occurrence of the header text is replaced; for "4.5.0" it becomes
    // version="4.5.0"/>.
    xml.replace(xml.find(header), header.size(), "version=\"" + version + "\"/>");
    // The text goes back through parse and toXml, so the result shows what the rules for that
    // version do to the settings, not just the edited string.
    return toXml(*parse(xml));
}

// One element of the written document, from its start tag to its end tag;
// `indent` tells the nesting level apart, since some tags repeat inside
// sections.
std::string elementOf(const std::string &xml, const std::string &tag, const std::string &indent)
{
    // The start tag must begin a line at exactly this indent: two spaces for children of the root,
    // four for children of a top-level section.
    const std::string start = "\n" + indent + "<" + tag;
    // The character after the name is part of each search, so looking for "network" cannot match
    // "<network_share"; the three forms are tried in order: plain start, start with attributes,
    // self-closed.
    std::size_t from = xml.find(start + ">");
    if (from == std::string::npos)
        from = xml.find(start + " ");
    if (from == std::string::npos)
        from = xml.find(start + "/>");
    if (from == std::string::npos)
        return {};
    // An element is one line when the first "/>" after its start ends that same line: for "\n
    // <raid/>\n", selfClosed + 2 is the index of that line's newline, so it equals nextLine.
    const std::size_t selfClosed = xml.find("/>\n", from);
    const std::size_t nextLine = xml.find('\n', from + 1);
    if (selfClosed != std::string::npos && selfClosed + 2 == nextLine)
        return xml.substr(from, nextLine - from);
    const std::string end = "</" + tag + ">";
    // Otherwise the element runs through the first end tag of that name after the start; the
    // returned text keeps its leading newline.
    return xml.substr(from, xml.find(end, from) + end.size() - from);
}

TEST(WholeDocument, HoldsEverySectionAwayFromItsDefaults)
{
    const std::string full = toXml(*parse(fixture()));
    const std::string fresh = toXml(*testdocument::documentOfVersion("4.10"));
    // Version and integrity are direct children of the root, so they are looked up at the
    // two-space indent.
    for (const char *tag : {"version", "integrity"})
        EXPECT_NE(elementOf(full, tag, "  "), elementOf(fresh, tag, "  ")) << tag;
    for (const char *tag : {"processes",
                            "hardware_tests",
                            "layouts",
                            "locales",
                            "erasure_standards",
                            "verification_standards",
                            "network",
                            "network_security",
                            "network_share",
                            "proxy",
                            "mc",
                            "workflow",
                            "erasure",
                            "fingerprint",
                            "bootable_report",
                            "format_disk",
                            "spin_down_idle_disk",
                            "raid",
                            "hotplug",
                            "external_device_service",
                            "image",
                            "customer_data",
                            "settings",
                            "custom_fields",
                            "exclude_verification_ranges",
                            "report",
                            "wireless",
                            "cd_eject",
                            "system_shutdown",
                            "system_restart",
                            "device_enrollment_detection",
                            "vnc_remote",
                            "remote_ui",
                            "nvme_over_fabrics"}) {
        const std::string written = elementOf(full, tag, "    ");
        // Presence is checked on its own, because a section missing from the fixture but present
        // in the fresh document would still pass the inequality below.
        EXPECT_FALSE(written.empty()) << tag;
        EXPECT_NE(written, elementOf(fresh, tag, "    ")) << tag;
    }
}

TEST(WholeDocument, IsAFixedPointOfParseRulesAndWrite)
{
    const std::string once = toXml(*parse(fixture()));
    // The fixture must already be exactly the written form, byte for byte.
    EXPECT_EQ(once, fixture());
    // Writing a second time must change nothing, which shows the parse rules leave nothing still
    // to adjust.
    EXPECT_EQ(toXml(*parse(once)), once);
}

// Setting KELMORA_WRITE_EXPECTED_FIXTURES rewrites the expected files from
// what the code writes; they are committed only after being read against
// what each version must hold.
class WholeDocumentAtVersion : public ::testing::TestWithParam<const char *>
{
protected:
    static std::string expectedName(const std::string &version) { return "preferences-written-at-" + version + ".xml"; }
};

TEST_P(WholeDocumentAtVersion, MatchesItsExpectedFile)
{
    const std::string xml = writtenAt(GetParam());
    const std::string path = testdocument::fixturePath(expectedName(GetParam()));
    // Only the variable's presence counts, whatever its value. When it is set, the file is
    // rewritten before the comparison, so the comparison then passes trivially.
    if (std::getenv("KELMORA_WRITE_EXPECTED_FIXTURES"))
        testsupport::writeFile(path, xml);
    EXPECT_EQ(xml, testsupport::readFile(path));
    // With "-", xmllint reads the document from standard input, and --noout suppresses its output;
    // exit code 0 means it found the document well-formed.
    EXPECT_EQ(testsupport::runCommand("xmllint --noout -", xml).exitCode, 0);
}

struct WrittenSecret
{
    bool encrypted;
    std::string text;
};

// Every secret of the written document by its section and tag.
std::multimap<std::string, WrittenSecret> secretsOf(const std::string &xml)
{
    // These tags count as secrets in any section; their parent element tells the sections apart.
    static const std::vector<QString> secretTags{"username", "password",       "identity",
                                                 "ssid",     "proxy_username", "proxy_password"};
    std::multimap<std::string, WrittenSecret> secrets;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    // Holds the names of the open non-secret elements. Secret elements are never pushed, and
    // readElementText leaves the reader on their end tag, which the next readNext steps past
    // before the end check. Every pop therefore matches a push.
    std::vector<QString> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            open.pop_back();
        if (!reader.isStartElement())
            continue;
        const QString tag = reader.name().toString();
        if (std::find(secretTags.begin(), secretTags.end(), tag) == secretTags.end()) {
            open.push_back(tag);
            continue;
        }
        // Only the exact attribute value "true" marks a secret as encrypted.
        const bool encrypted = reader.attributes().value("encrypted") == QLatin1String("true");
        const std::string text = reader.readElementText().toStdString();
        // The key is the parent's name plus the tag, for example "proxy/proxy_password". The
        // multimap keeps repeats, so a secret written twice raises the count.
        secrets.emplace((open.back() + "/" + tag).toStdString(), WrittenSecret{encrypted, text});
    }
    // EXPECT is used rather than ASSERT, because gtest's ASSERT macros only work in functions that
    // return void.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return secrets;
}

TEST_P(WholeDocumentAtVersion, SealsEverySecretForTheProductKey)
{
    const std::map<std::string, std::string> plain{
        {"mc/username", "mc-admin"},
        {"mc/password", "Mc-Passw0rd"},
        {"network_share/username", "share-user"},
        {"network_share/password", "Sh@re-pass"},
        {"network_security/identity", "lab\\eraser"},
        {"network_security/password", "S3cure-8021x"},
        {"wireless/ssid", "Kelmora Lab"},
        {"wireless/password", "wpa-key-1234"},
        {"proxy/proxy_username", "proxy-user"},
        {"proxy/proxy_password", "Pr0xy-pass"},
        {"vnc_remote/password", "Vnc-Passw0rd"},
    };
    const auto secrets = secretsOf(writtenAt(GetParam()));
    ASSERT_EQ(secrets.size(), plain.size());
    const std::string key = testdocument::fixturePath("product-private-key.pem");
    for (const auto &[where, secret] : secrets) {
        ASSERT_EQ(plain.count(where), 1u) << where;
        // A secret must be marked encrypted exactly when its text is non-empty.
        EXPECT_EQ(secret.encrypted, !secret.text.empty()) << where;
        EXPECT_EQ(testsupport::openEnvelopeWithCli(secret.text, key, 512), plain.at(where)) << where;
    }
}

TEST(WholeDocument, WritesEmptySecretsUnsealed)
{
    const auto secrets = secretsOf(toXml(*testdocument::documentOfVersion("4.10")));
    // Even a fresh document writes all eleven secret elements, each empty and unmarked.
    EXPECT_EQ(secrets.size(), 11u);
    for (const auto &[where, secret] : secrets) {
        EXPECT_FALSE(secret.encrypted) << where;
        EXPECT_EQ(secret.text, "") << where;
    }
}

// Every test of the parameterised suite runs once per listed version.
INSTANTIATE_TEST_SUITE_P(Table, WholeDocumentAtVersion, ::testing::Values("3.2.0", "4.5.0", "4.10.0"));

} // namespace
