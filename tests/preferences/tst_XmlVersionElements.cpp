// The document's version elements: XmlVersion (the "kelmora" root header) and
// ProductVersion ("version").
#include "ProductVersion.h"
#include "XmlTestUtils.h"
#include "XmlVersion.h"

#include <gtest/gtest.h>

using orvik::image_preferences::ProductVersion;
using orvik::image_preferences::XmlVersion;

namespace {

// Checks how XmlVersion and ProductVersion move between XML text and their fields. readElement
// builds a default element and has it read from a reader that testxml::ReaderAtRoot has placed at
// the document's root. writeElement renders one element through testxml::writeDocument, whose
// output the expected texts show framed by newlines. The cases cover defaults, the version written
// back after parsing, a missing type, where reading leaves the reader, child order, bad numbers
// and a write that reads back equal.
template <typename Element>
Element readElement(const char *xml)
{
    Element element;
    testxml::ReaderAtRoot root{QByteArray(xml)};
    element.read(root.reader);
    return element;
}

template <typename Element>
QByteArray writeElement(const Element &element)
{
    return testxml::writeDocument([&](QXmlStreamWriter &writer) { element.write(writer, false); });
}

TEST(XmlVersionHeader, DefaultsToThePreferencesTypeAndNoVersion)
{
    const XmlVersion header;
    EXPECT_EQ(header.type(), "orvik-preferences");
    EXPECT_TRUE(header.version().isNull());
    EXPECT_EQ(writeElement(header), "\n<kelmora type=\"orvik-preferences\" version=\"\"/>\n");
}

TEST(XmlVersionHeader, IsWrittenBackWithTheNormalisedVersion)
{
    // The version is written from its parsed form, not from the text read: "4.10.0" loses its zero
    // segment and "3.65" comes back as "3.6.5".
    EXPECT_EQ(writeElement(readElement<XmlVersion>("<kelmora type=\"orvik-preferences\" version=\"4.10.0\"/>")),
              "\n<kelmora type=\"orvik-preferences\" version=\"4.10\"/>\n");
    EXPECT_EQ(writeElement(readElement<XmlVersion>("<kelmora type=\"x\" version=\"3.65\"/>")),
              "\n<kelmora type=\"x\" version=\"3.6.5\"/>\n");
}

TEST(XmlVersionHeader, MissingTypeReadsEmptyAndNoLongerEqualsTheDefault)
{
    const auto header = readElement<XmlVersion>("<kelmora version=\"4.4\"/>");
    EXPECT_EQ(header.type(), "");
    // The type takes part in equality, so an empty type differs from the default, while a header
    // with the default type and no version equals the default.
    EXPECT_NE(header, XmlVersion());
    EXPECT_EQ(readElement<XmlVersion>("<kelmora type=\"orvik-preferences\"/>"), XmlVersion());
}

TEST(XmlVersionHeader, DoesNotReadChildrenSoTheParentSeesThem)
{
    testxml::ReaderAtRoot root("<kelmora version=\"4.4\"><x/></kelmora>");
    XmlVersion header;
    header.read(root.reader);
    // Reading stops on the header's own start tag, so the caller still reads the child x next.
    EXPECT_TRUE(root.reader.isStartElement());
    EXPECT_EQ(root.reader.name(), QLatin1String("kelmora"));
}

TEST(ProductVersionElement, ReadsKnownChildrenInAnyOrderAndKeepsTextsVerbatim)
{
    const auto version =
        readElement<ProductVersion>("<version><minor>3</minor><other><major>9</major></other><major>07</major>"
                                    "<generation>12</generation></version>");
    // The major nested in the unknown "other" is skipped, the direct "07" is kept as text, and the
    // generation is read as a number.
    EXPECT_EQ(version.generation, 12u);
    EXPECT_EQ(version.major, "07");
    EXPECT_EQ(version.minor, "3");

    ProductVersion seven = version;
    seven.major = "7";
    // Comparison goes by the texts, so "07" and "7" differ.
    EXPECT_NE(version, seven);
}

TEST(ProductVersionElement, UnreadableGenerationIsZero)
{
    EXPECT_EQ(readElement<ProductVersion>("<version><generation>abc</generation></version>").generation, 0u);
    EXPECT_EQ(readElement<ProductVersion>("<version><generation>-3</generation></version>").generation, 0u);
}

TEST(ProductVersionElement, WritesGenerationMajorMinorInOrder)
{
    ProductVersion version;
    version.generation = 6;
    version.major = "10";
    version.minor = "0";
    const QByteArray xml = writeElement(version);
    EXPECT_EQ(xml, "\n<version>\n  <generation>6</generation>\n  <major>10</major>\n  <minor>0</minor>\n</version>\n");
    EXPECT_EQ(readElement<ProductVersion>(xml.constData()), version);
    EXPECT_TRUE(testxml::xmllintAccepts(xml));
}

} // namespace
