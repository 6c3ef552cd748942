// The section bases: Base (reading and writing a section), VariantBase and
// EnablableElementData.
#include "EnablableElementData.h"
#include "VariantBase.h"
#include "XmlTestUtils.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;

namespace {

// A section shaped like the real ones: an attribute, an on/off flag, a text, a
// number with a version gate, and a nested child section.
class SampleChild : public Base<SampleChild>
{
public:
    SampleChild() : Base<SampleChild>("4.4.0") {}
    static std::string defaultTagName() { return "child"; }
    void readElement(QXmlStreamReader &reader) override { readTextElementInto(reader, "value", value); }
    void writeContent(QXmlStreamWriter &writer) const override { writeTextElement(writer, "value", value, true); }
    std::string value;
};

class SampleSection : public EnablableElementData<SampleSection>
{
public:
    SampleSection() : EnablableElementData<SampleSection>("4.10.0") {}
    static std::string defaultTagName() { return "sample"; }

    void setVersion(const QVersionNumber &version) override
    {
        Base::setVersion(version);
        child.setVersion(version);
    }
    bool readAttributes(QXmlStreamReader &reader) override
    {
        mode = readAttributeString(reader, "mode");
        return false;
    }
    void readElement(QXmlStreamReader &reader) override
    {
        EnablableElementData::readElement(reader);
        readTextElementInto(reader, "name", name);
        if (auto text = readOptionalTextElement(reader, "count"))
            count = parseUnsigned(*text);
        child.readIfMatches(reader);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        writeStringAttribute(writer, "mode", mode, !mode.empty());
        EnablableElementData::writeContent(writer);
        writeTextElement(writer, "name", name, true);
        writeTextElement(writer, "count", std::to_string(count), documentVersionAtLeast("4.4"));
        child.write(writer, false);
    }

    std::string mode;
    std::string name = "default";
    std::uint32_t count = 7;
    SampleChild child;
};

class OnlyEnabled : public EnablableElementData<OnlyEnabled>
{
public:
    OnlyEnabled() : EnablableElementData<OnlyEnabled>("") {}
    static std::string defaultTagName() { return "bootable_report"; }
};

class NamedFlag : public VariantBase<NamedFlag>
{
public:
    explicit NamedFlag(const std::string &name) : VariantBase<NamedFlag>(name, "") {}
    static std::string defaultTagName() { return ""; }
    void readElement(QXmlStreamReader &reader) override { parseBoolElement(reader, "on", on, false); }
    void writeContent(QXmlStreamWriter &writer) const override { writeBoolElement(writer, "on", on, true); }
    bool on = false;
};

template <typename Section>
QByteArray write(const Section &section, bool selected = false)
{
    return testxml::writeDocument([&](QXmlStreamWriter &writer) { section.write(writer, selected); });
}

// The section reads its elements in whatever order they come (count before enabled, child before
// name), skips the unknown element, and stops with the reader on its own end tag.
TEST(SectionReading, ReadsAttributesChildrenAndNestedSectionsInAnyOrder)
{
    testxml::ReaderAtRoot root("<sample mode=\"fast\"><count>12</count><unknown>x</unknown>"
                               "<child><value>v</value></child><enabled>true</enabled>"
                               "<name>n</name></sample>");
    // The mode attribute is read from the start tag by readAttributes, before any child element is
    // visited.
    SampleSection section;
    section.read(root.reader);
    EXPECT_EQ(section.mode, "fast");
    EXPECT_TRUE(section.enabled.get());
    EXPECT_EQ(section.name, "n");
    EXPECT_EQ(section.count, 12u);
    EXPECT_EQ(section.child.value, "v");
    // The reader stays on the section's end element rather than moving past it, so a parent's loop
    // can go on from there.
    EXPECT_TRUE(root.reader.isEndElement());
    EXPECT_EQ(root.reader.name(), QLatin1String("sample"));
}

TEST(SectionReading, StopsAtItsOwnEndSoTheParentReadsOn)
{
    // The outer name follows the section's end tag, so it must not be taken as the section's name.
    testxml::ReaderAtRoot root("<root><sample><name>in</name></sample><name>after</name></root>");
    root.reader.readNextStartElement();
    SampleSection section;
    section.read(root.reader);
    EXPECT_EQ(section.name, "in");
    // The next start element is the outer name "after", which shows that the section stopped at
    // its own end tag.
    root.reader.readNextStartElement();
    EXPECT_EQ(root.reader.name(), QLatin1String("name"));
}

TEST(SectionReading, DescendantsOfUnknownChildrenStillReachTheSection)
{
    // The name sits inside an unknown wrapper element, yet readElement still sees it and fills the
    // field.
    testxml::ReaderAtRoot root("<sample><wrapper><name>deep</name></wrapper></sample>");
    SampleSection section;
    section.read(root.reader);
    EXPECT_EQ(section.name, "deep");
}

TEST(SectionReading, DescendantWithTheSectionsOwnTagEndsTheRead)
{
    // A nested element carrying the section's own tag name ends the read early, so the later name
    // is never read and the default "default" stays.
    testxml::ReaderAtRoot root("<sample><x><sample/></x><name>late</name></sample>");
    SampleSection section;
    section.read(root.reader);
    EXPECT_EQ(section.name, "default");
}

TEST(SectionReading, TruncatedInputKeepsWhatWasRead)
{
    // Each pair is an input cut off at a different point, with the name expected afterwards. The
    // name is kept only when its end tag was read: "<name>ke" leaves "default", and a start tag
    // cut inside its attributes leaves "default" too.
    const std::pair<const char *, const char *> cases[] = {
        {"<sample><name>kept</name><count>3</count", "kept"},
        {"<sample><name>kept</name>", "kept"},
        {"<sample><name>kept</name><count>3</cou", "kept"},
        {"<sample><name>ke", "default"},
        {"<sample mode=\"m\"", "default"},
    };
    for (const auto &[xml, expectedName] : cases) {
        testxml::ReaderAtRoot root(xml);
        SampleSection section;
        section.read(root.reader);
        EXPECT_EQ(section.name, expectedName) << xml;
        // In every case the reader must reach the end of the input instead of waiting on the cut
        // element.
        EXPECT_TRUE(root.reader.atEnd()) << xml;
    }
}

TEST(SectionReading, ReadIfMatchesIgnoresOtherElements)
{
    testxml::ReaderAtRoot root("<other><name>x</name></other>");
    SampleSection section;
    // readIfMatches checks the current element's name against the section's tag and does nothing
    // on a mismatch, so the reader stays on the start tag of "other".
    section.readIfMatches(root.reader);
    EXPECT_EQ(section.name, "default");
    EXPECT_TRUE(root.reader.isStartElement());
    EXPECT_EQ(root.reader.name(), QLatin1String("other"));
}

TEST(SectionWriting, MinimumVersionNeverWithholdsTheElement)
{
    // Version 3.2.0 is below the "4.10.0" passed to SampleSection's constructor and the "4.4.0"
    // passed to SampleChild's, yet both are still written. Only count is missing, because
    // writeContent gates it on documentVersionAtLeast("4.4"). The empty child value is written as
    // an empty element.
    SampleSection section;
    section.setVersion(parseXmlVersion("3.2.0"));
    EXPECT_EQ(write(section), "\n<sample>\n  <enabled>false</enabled>\n  <name>default</name>\n"
                              "  <child>\n    <value></value>\n  </child>\n</sample>\n");
    // Never given a version at all (as for an element created in the editor).
    EXPECT_TRUE(write(SampleSection()).startsWith("\n<sample>"));
}

// At 4.4.0 the documentVersionAtLeast("4.4") test in writeContent passes, so the default count of
// 7 is written.
TEST(SectionWriting, VersionTestsInsideTheWriterDecideTheFields)
{
    SampleSection section;
    section.setVersion(parseXmlVersion("4.4.0"));
    EXPECT_TRUE(write(section).contains("<count>7</count>"));
}

TEST(SectionWriting, SelectedComesBeforeTheSectionsOwnAttributes)
{
    SampleSection section;
    section.mode = "fast";
    // When write is called with selected set to true, the selected attribute comes first and the
    // section's own mode attribute follows it.
    EXPECT_TRUE(write(section, true).startsWith("\n<sample selected=\"true\" mode=\"fast\">"));
    EXPECT_TRUE(write(section, false).startsWith("\n<sample mode=\"fast\">"));
}

TEST(SectionWriting, WrittenSectionReadsBackToTheSameValues)
{
    // The values cover a non-ASCII attribute, a text that needs escaping of & and <, and the
    // largest uint32_t (4294967295). xmllint must accept the output, and reading it back must give
    // the same values.
    SampleSection section;
    section.setVersion(parseXmlVersion("4.10"));
    section.mode = "ü";
    section.enabled.set(true);
    section.name = "Grüße & <tags>";
    section.count = 4294967295u;
    section.child.value = "v";
    const QByteArray xml = write(section);
    EXPECT_TRUE(testxml::xmllintAccepts(xml)) << xml.constData();

    testxml::ReaderAtRoot root(xml);
    SampleSection copy;
    copy.read(root.reader);
    EXPECT_EQ(copy.mode, section.mode);
    EXPECT_EQ(copy.enabled.get(), true);
    EXPECT_EQ(copy.name, section.name);
    EXPECT_EQ(copy.count, section.count);
    EXPECT_EQ(copy.child.value, "v");
}

TEST(EnablableSection, WithoutFurtherContentWritesExactlyEnabled)
{
    // OnlyEnabled adds no content of its own, so its output is exactly the enabled element that
    // EnablableElementData writes, first false and then true.
    OnlyEnabled section;
    EXPECT_EQ(write(section), "\n<bootable_report>\n  <enabled>false</enabled>\n</bootable_report>\n");
    section.enabled.set(true);
    EXPECT_EQ(write(section), "\n<bootable_report>\n  <enabled>true</enabled>\n</bootable_report>\n");
}

TEST(EnablableSection, MissingEnabledKeepsTheDefault)
{
    // When no enabled element is present, a value set before the read survives the read.
    testxml::ReaderAtRoot root("<bootable_report><other>true</other></bootable_report>");
    OnlyEnabled section;
    section.enabled.set(true);
    section.read(root.reader);
    EXPECT_TRUE(section.enabled.get());
}

TEST(VariantSection, IsNamedOnlyByItsConstructorArgument)
{
    // Both objects share NamedFlag and its empty defaultTagName, so the tag comes only from the
    // string passed to the constructor.
    NamedFlag shutdown("system_shutdown");
    NamedFlag restart("system_restart");
    restart.on = true;
    EXPECT_EQ(write(restart), "\n<system_restart>\n  <on>true</on>\n</system_restart>\n");

    testxml::ReaderAtRoot root("<root><system_restart><on>true</on></system_restart></root>");
    // The loop offers each element under root to shutdown; readIfMatches skips system_restart, so
    // on stays false.
    while (root.reader.readNextStartElement()) {
        shutdown.readIfMatches(root.reader);
        if (root.reader.name() == QLatin1String("system_restart"))
            break;
    }
    EXPECT_FALSE(shutdown.on);
}

} // namespace
