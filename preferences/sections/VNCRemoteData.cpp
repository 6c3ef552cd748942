/*
 * Handles the VNC remote section: after the enable part it reads and writes the mode, repeater
 * host name, port and encryptable password as child elements. Mode names map through a table with
 * viewer as fallback, ports are held to 1–65535, and each mode has its own default port. fixUp
 * repairs the port and clears the host name in viewer mode.
 */
#include "VNCRemoteData.h"

#include "XmlFields.h"

#include <map>

namespace orvik::image_preferences {

VNCRemoteData::VNCRemoteData()
    : EnablableElementData<VNCRemoteData>(QStringLiteral("4.7.0"))
    , port(*portRestrictions().defaultValue)
    , password("password", QString())
{
}

const EnumNameTable<VNCRemoteType> &VNCRemoteData::modeNames()
{
    static const EnumNameTable<VNCRemoteType> table({{VNCRT_VIEWER, "viewer"}, {VNCRT_REPEATER, "repeater"}},
                                                    VNCRT_VIEWER);
    return table;
}

const Restrictions<std::uint32_t> &VNCRemoteData::portRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 65535, 5900};
    return restrictions;
}

std::uint32_t VNCRemoteData::defaultPort(VNCRemoteType mode)
{
    static const std::map<VNCRemoteType, std::uint32_t> ports{{VNCRT_VIEWER, 5900}, {VNCRT_REPEATER, 5500}};
    const auto found = ports.find(mode);
    // A mode missing from the map, such as VNCR_TOTAL, falls back to the range default 5900.
    return found == ports.end() ? *portRestrictions().defaultValue : found->second;
}

void VNCRemoteData::fixUp()
{
    // Only an out-of-range port is replaced: 0 or 70000 becomes 5500 in repeater mode and 5900 in
    // viewer mode; an in-range port is kept even if it is not the mode's default.
    if (!portRestrictions().contains(port))
        port = portRestrictions().clamp(defaultPort(mode.get()));
    if (mode.get() == VNCRT_VIEWER)
        repeaterHostname.set(std::string());
}

void VNCRemoteData::readElement(QXmlStreamReader &reader)
{
    // The enable part comes first, in the same order writeContent writes it.
    EnablableElementData::readElement(reader);
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("mode")))
        mode.set(modeNames().value(*text));
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("repeater_hostname")))
        repeaterHostname.set(*text);
    readUnsignedElementInto(reader, QStringLiteral("port"), port);
    password.readIfMatches(reader);
}

void VNCRemoteData::writeContent(QXmlStreamWriter &writer) const
{
    EnablableElementData::writeContent(writer);
    writeTextElement(writer, QStringLiteral("mode"), modeNames().name(mode.get()), true);
    // The host name is written empty unless the mode is repeater, even if one is still held.
    writeTextElement(writer, QStringLiteral("repeater_hostname"),
                     mode.get() == VNCRT_REPEATER ? repeaterHostname.get() : std::string(), true);
    writeUnsignedElement(writer, QStringLiteral("port"), port, true);
    password.write(writer, false);
}

} // namespace orvik::image_preferences
