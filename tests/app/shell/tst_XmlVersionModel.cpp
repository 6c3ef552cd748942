/*
 * Tests XmlVersionModel's six comparisons of a parsed document version against version text, and
 * its notifications after it is bound to another version. header() builds an XmlVersion by reading
 * a one-element preferences header, and each case checks all six answers as one row. The cases
 * show that "3.6.5" and "3.65" compare equal in either order, that a missing trailing part counts
 * like zero ("4.6.0" equals "4.6" but "4.6.1" is above it), and that an empty version sits below
 * any non-empty one.
 */
#include "SignalLog.h"
#include "XmlVersionModel.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <array>

namespace {

using orvik::image_configuration::preferences::XmlVersionModel;
using orvik::image_preferences::XmlVersion;

// readNextStartElement moves the reader onto the kelmora element before XmlVersion::read takes its
// attributes.
XmlVersion header(const QString &version)
{
    QXmlStreamReader reader(QStringLiteral("<kelmora type=\"orvik-preferences\" version=\"%1\"/>").arg(version));
    reader.readNextStartElement();
    XmlVersion element;
    element.read(reader);
    return element;
}

struct ComparisonCase
{
    const char *document;
    const char *text;
    // equal, notEqual, lessThan, lessThanOrEqual, greaterThan, greaterThanOrEqual
    std::array<bool, 6> answers;
};

void PrintTo(const ComparisonCase &c, std::ostream *out)
{
    *out << '"' << c.document << "\" vs \"" << c.text << '"';
}

// Rows follow the field order: Equal is true for ==, <= and >=; Below for !=, < and <=; Above for
// !=, > and >=.
constexpr std::array<bool, 6> Equal{true, false, false, true, false, true};
constexpr std::array<bool, 6> Below{false, true, true, true, false, false};
constexpr std::array<bool, 6> Above{false, true, false, false, true, true};

class XmlVersionComparison : public ::testing::TestWithParam<ComparisonCase>
{};

TEST_P(XmlVersionComparison, ComparesTheDocumentVersionNumerically)
{
    XmlVersion version = header(QLatin1String(GetParam().document));
    XmlVersionModel model(&version);
    const QString text = QLatin1String(GetParam().text);
    // Gathering all six answers into one array means a failure shows the whole row next to the
    // expected one.
    const std::array<bool, 6> answers{model.equal(text),       model.notEqual(text),
                                      model.lessThan(text),    model.lessThanOrEqual(text),
                                      model.greaterThan(text), model.greaterThanOrEqual(text)};
    EXPECT_EQ(answers, GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(Versions, XmlVersionComparison,
                         ::testing::Values(ComparisonCase{"4.10.0", "4.9.0", Above},
                                           ComparisonCase{"4.10.0", "4.10", Equal},
                                           ComparisonCase{"3.6.5", "3.65", Equal},
                                           ComparisonCase{"3.65", "3.6.5", Equal},
                                           ComparisonCase{"3.6.5", "3.6.6", Below},
                                           ComparisonCase{"4.6.1", "4.6", Above}, ComparisonCase{"4.6.0", "4.6", Equal},
                                           ComparisonCase{"3.8.0", "4.0.0", Below}, ComparisonCase{"4.0.0", "", Above},
                                           ComparisonCase{"", "", Equal}, ComparisonCase{"", "3.2.0", Below}));

TEST(XmlVersionModelNotify, AnnouncesTheVersionTextThenTheVersionAfterARebind)
{
    XmlVersion initial;
    XmlVersion loaded = header("3.65");
    XmlVersionModel model(&initial);
    SignalLog log(&model);
    EXPECT_EQ(model.versionStr(), QString());

    // After the rebind, the header text "3.65" is announced as "3.6.5", followed by
    // versionChanged.
    model.bind(&loaded);
    model.notifyAll();
    EXPECT_EQ(log.take(), (QStringList{"versionStrChanged(3.6.5)", "versionChanged()"}));
}

} // namespace
