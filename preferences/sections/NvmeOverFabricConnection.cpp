/*
 * Holds one NVMe over Fabrics target as the attributes of a connection element: address, port, and
 * transport protocol. The protocol is mapped to and from "unset", "rdma" and "tcp" by name. The
 * list section's fix-up drops the connections that isValid rejects.
 */
#include "NvmeOverFabricConnection.h"

#include "XmlFields.h"

#include <utility>

namespace orvik::image_preferences {

NvmeOverFabricConnection::NvmeOverFabricConnection() : Base<NvmeOverFabricConnection>(QStringLiteral("4.10.0"))
{
}

NvmeOverFabricConnection::NvmeOverFabricConnection(std::string address, std::uint32_t port,
                                                   NvmeOverFabricsProtocolType protocol)
    : Base<NvmeOverFabricConnection>(QStringLiteral("4.10.0"))
    , address(std::move(address))
    , port(port)
    , protocol(protocol)
{
}

NvmeOverFabricConnection::NvmeOverFabricConnection(QXmlStreamReader &reader)
    : Base<NvmeOverFabricConnection>(QString()), port(0)
{
    readIfMatches(reader);
}

const EnumNameTable<NvmeOverFabricsProtocolType> &NvmeOverFabricConnection::protocolNames()
{
    static const EnumNameTable<NvmeOverFabricsProtocolType> table(
        {{NOFP_UNSET, "unset"}, {NOFP_RDMA, "rdma"}, {NOFP_TCP, "tcp"}}, NOFP_UNSET);
    return table;
}

const Restrictions<std::uint32_t> &NvmeOverFabricConnection::portRestrictions()
{
    // 4420 is the well-known NVMe over Fabrics port, used as the third value here and as the
    // field's default.
    static const Restrictions<std::uint32_t> restrictions{1, 65535, 4420};
    return restrictions;
}

bool NvmeOverFabricConnection::isValid() const
{
    // Example: tcp, port 4420 and a non-empty address with no invalid-address mark is valid. Port
    // 0, port 70000, an empty address or an unset protocol is not.
    return protocol.get() != NOFP_UNSET && portRestrictions().contains(port) && !address.empty() && !invalidIpAddress;
}

bool NvmeOverFabricConnection::readAttributes(QXmlStreamReader &reader)
{
    address = readAttributeString(reader, QStringLiteral("address"));
    port = parseUnsigned(readAttributeString(reader, QStringLiteral("port")));
    protocol.set(protocolNames().value(readAttributeString(reader, QStringLiteral("protocol"))));
    // Always reports success; whether the values are usable is left to isValid.
    return true;
}

void NvmeOverFabricConnection::writeContent(QXmlStreamWriter &writer) const
{
    writeStringAttribute(writer, QStringLiteral("address"), address, true);
    writeUnsignedAttribute(writer, QStringLiteral("port"), port);
    writeStringAttribute(writer, QStringLiteral("protocol"), protocolNames().name(protocol.get()), true);
}

} // namespace orvik::image_preferences
