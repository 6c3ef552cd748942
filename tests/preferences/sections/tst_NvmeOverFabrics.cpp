/*
 * Tests the NVMe-over-fabrics connection list: how the section is read from XML and written back
 * through the shared SectionFragments fixture, which connections isValid accepts, how an
 * editor-added connection or one with a nameless protocol is written, and where the reader is left
 * after the section. Each fragment row gives a label, a factory for the starting object, a target
 * version, the input XML and the expected written XML. Connections that fail the checks are absent
 * from the expected output.
 */
#include "NvmeOverFabrics.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;
using testsections::written;

namespace {

// Builds input for the section with its item key fixed to connection; enabled defaults to "true".
std::string section(const std::string &connections, const char *enabled = "true")
{
    return std::string("<nvme_over_fabrics enabled=\"") + enabled + "\" type=\"array\" key=\"connection\">"
           + connections + "</nvme_over_fabrics>";
}

// Builds what the writer is expected to produce: a leading newline, attributes in the order
// enabled, type, key, and a self-closing element when there are no connections. For example,
// writtenSection("") ends in key="connection"/> followed by a newline.
std::string writtenSection(const std::string &connections, const char *enabled = "true")
{
    const std::string start =
        std::string("\n<nvme_over_fabrics enabled=\"") + enabled + "\" type=\"array\" key=\"connection\"";
    return connections.empty() ? start + "/>\n" : start + ">\n" + connections + "</nvme_over_fabrics>\n";
}

// A valid TCP target that cases append, so its survival shows the other connections were dropped
// one by one rather than the whole list.
const std::string tcpTarget = "<connection address=\"10.0.0.1\" port=\"4420\" protocol=\"tcp\"/>";
// Its written form, indented two spaces inside the section and ended by a newline.
const std::string tcpTargetWritten = "  <connection address=\"10.0.0.1\" port=\"4420\" protocol=\"tcp\"/>\n";

// Starting rows as the editor would leave them: the second is flagged invalidIpAddress and the
// third hasDuplicatePort, so a case can show which flag removes a row from the output.
NvmeOverFabrics withEditorRows()
{
    NvmeOverFabrics nvme;
    nvme.emplace_back("192.0.2.1", 4420, NOFP_RDMA);
    nvme.emplace_back("not an address", 4421, NOFP_TCP);
    nvme.back().invalidIpAddress = true;
    nvme.emplace_back("192.0.2.3", 4420, NOFP_TCP);
    nvme.back().hasDuplicatePort = true;
    return nvme;
}

// Case by case: protocol names match case-sensitively, so TCP is dropped; ports 1 to 65535 are
// kept; an empty or missing address is dropped; items are taken only from tags equal to the key
// attribute; reading replaces any existing list, and enabled="TRUE" is written back as false.
const Fragment nvmeFragments[] = {
    {"NvmeOverFabrics: connections in order, attributes in the product's order",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     section("<connection protocol=\"rdma\" port=\"4421\" address=\"fd00::15\"/>" + tcpTarget),
     writtenSection("  <connection address=\"fd00::15\" port=\"4421\" protocol=\"rdma\"/>\n" + tcpTargetWritten),
     {}},
    {"NvmeOverFabrics: a protocol in upper case is dropped",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     section("<connection address=\"10.0.0.2\" port=\"4420\" protocol=\"TCP\"/>" + tcpTarget),
     writtenSection(tcpTargetWritten),
     {}},
    {"NvmeOverFabrics: an unset or missing protocol is dropped",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     section("<connection address=\"10.0.0.2\" port=\"4420\" protocol=\"unset\"/>"
             "<connection address=\"10.0.0.3\" port=\"4420\"/>"
             + tcpTarget),
     writtenSection(tcpTargetWritten),
     {}},
    {"NvmeOverFabrics: port 0, a missing port and port 65536 are dropped, 65535 is kept",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     section("<connection address=\"10.0.0.2\" port=\"0\" protocol=\"tcp\"/>"
             "<connection address=\"10.0.0.3\" protocol=\"tcp\"/>"
             "<connection address=\"10.0.0.4\" port=\"65536\" protocol=\"tcp\"/>"
             "<connection address=\"10.0.0.5\" port=\"65535\" protocol=\"rdma\"/>"),
     writtenSection("  <connection address=\"10.0.0.5\" port=\"65535\" protocol=\"rdma\"/>\n"),
     {}},
    {"NvmeOverFabrics: an empty address is dropped",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     section("<connection address=\"\" port=\"4420\" protocol=\"tcp\"/><connection port=\"4420\" protocol=\"tcp\"/>"),
     writtenSection(""),
     {}},
    {"NvmeOverFabrics: an address the editor marked invalid is dropped, a duplicate port stays",
     lifeOf<NvmeOverFabrics>(withEditorRows),
     "3.2.0",
     "",
     writtenSection("  <connection address=\"192.0.2.1\" port=\"4420\" protocol=\"rdma\"/>\n"
                    "  <connection address=\"192.0.2.3\" port=\"4420\" protocol=\"tcp\"/>\n",
                    "false"),
     {}},
    {"NvmeOverFabrics: two connections on one port both stay",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     section(tcpTarget + "<connection address=\"10.0.0.9\" port=\"4420\" protocol=\"rdma\"/>"),
     writtenSection(tcpTargetWritten + "  <connection address=\"10.0.0.9\" port=\"4420\" protocol=\"rdma\"/>\n"),
     {}},
    {"NvmeOverFabrics: items are taken by the list's key and built only from their own tag",
     lifeOf<NvmeOverFabrics>(),
     "4.10.0",
     "<nvme_over_fabrics enabled=\"true\" type=\"array\" key=\"target\">"
     "<target address=\"10.0.0.2\" port=\"4420\" protocol=\"tcp\"/>"
         + tcpTarget + "</nvme_over_fabrics>",
     writtenSection(""),
     {}},
    {"NvmeOverFabrics: reading replaces the list, also with an empty element",
     lifeOf<NvmeOverFabrics>(withEditorRows),
     "4.10.0",
     "<nvme_over_fabrics enabled=\"TRUE\"/>",
     writtenSection("", "false"),
     {}},
};

INSTANTIATE_TEST_SUITE_P(Nvme, SectionFragments, ::testing::ValuesIn(nvmeFragments));

// One row of the validity table: a connection built from address, port and protocol, the two
// editor flags, and the expected isValid result.
struct ValidityCase
{
    const char *label;
    NvmeOverFabricConnection connection;
    bool invalidIpAddress;
    bool hasDuplicatePort;
    bool valid;
};

class ConnectionValidity : public ::testing::TestWithParam<ValidityCase>
{};

TEST_P(ConnectionValidity, NeedsProtocolPortAndAddress)
{
    // The flags are set after copying because the brace-initialised connection takes only address,
    // port and protocol.
    NvmeOverFabricConnection connection = GetParam().connection;
    connection.invalidIpAddress = GetParam().invalidIpAddress;
    connection.hasDuplicatePort = GetParam().hasDuplicatePort;
    EXPECT_EQ(connection.isValid(), GetParam().valid) << GetParam().label;
}

// Valid means a set protocol, a port from 1 to 65535, a non-empty address and no invalid-address
// flag; a duplicate port alone still passes. A default row has port 4420 and rdma, as the next
// test writes, so its empty address is what fails it.
INSTANTIATE_TEST_SUITE_P(
    Table, ConnectionValidity,
    ::testing::Values(ValidityCase{"complete", {"10.0.0.1", 1, NOFP_TCP}, false, false, true},
                      ValidityCase{"duplicate port", {"10.0.0.1", 4420, NOFP_RDMA}, false, true, true},
                      ValidityCase{"marked invalid address", {"10.0.0.1", 4420, NOFP_RDMA}, true, false, false},
                      ValidityCase{"unset protocol", {"10.0.0.1", 4420, NOFP_UNSET}, false, false, false},
                      ValidityCase{"port 0", {"10.0.0.1", 0, NOFP_TCP}, false, false, false},
                      ValidityCase{"port 65536", {"10.0.0.1", 65536, NOFP_TCP}, false, false, false},
                      ValidityCase{"no address", {"", 4420, NOFP_TCP}, false, false, false},
                      ValidityCase{"new row", {}, false, false, false}));

// A connection made in the editor has no document version. Its minimal version is 4.10.0, and
// fields it never set are written as port 4420 and protocol rdma.
TEST(NvmeConnections, OneAddedInTheEditorIsWrittenWithoutADocumentVersion)
{
    NvmeOverFabricConnection added;
    added.address = "192.0.2.7";
    EXPECT_TRUE(added.documentVersion().isNull());
    EXPECT_EQ(added.minimalVersion(), parseXmlVersion("4.10.0"));
    EXPECT_EQ(written(added), "\n<connection address=\"192.0.2.7\" port=\"4420\" protocol=\"rdma\"/>\n");
}

// NOFP_TOTAL has no name, so it is written as Unknown. Reading that back gives NOFP_UNSET, the row
// is still read in, and its minimal version is null.
TEST(NvmeConnections, AProtocolWithoutANameIsWrittenAsUnknownAndReadsBackUnset)
{
    NvmeOverFabrics nvme;
    nvme.emplace_back("10.0.0.1", 4420, NOFP_TOTAL);
    const std::string xml = written(nvme);
    EXPECT_NE(xml.find("protocol=\"Unknown\""), std::string::npos) << xml;

    NvmeOverFabrics again;
    testxml::ReaderAtRoot root(QByteArray::fromStdString(xml));
    again.read(root.reader);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.front().protocol.get(), NOFP_UNSET);
    EXPECT_TRUE(again.front().minimalVersion().isNull());
}

TEST(NvmeReading, StopsAtTheSectionsEndSoThatWhatFollowsIsReadByItsOwner)
{
    testxml::ReaderAtRoot root("<configuration>" + QByteArray::fromStdString(section(tcpTarget))
                               + "<after/></configuration>");
    // read expects the reader on the section's own start element, so the reader is first moved
    // there from configuration.
    root.reader.readNextStartElement();
    NvmeOverFabrics nvme;
    nvme.read(root.reader);
    EXPECT_EQ(nvme.size(), 1u);
    // After reading, the reader rests on the section's end element, so the caller's next step
    // finds the sibling after rather than something inside the section.
    EXPECT_TRUE(root.reader.isEndElement());
    EXPECT_EQ(root.reader.name(), QLatin1String("nvme_over_fabrics"));
    root.reader.readNextStartElement();
    EXPECT_EQ(root.reader.name(), QLatin1String("after"));
}

} // namespace
