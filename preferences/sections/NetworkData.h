#pragma once

#include "EnablableElementData.h"
#include "Restrictions.h"

#include <cstdint>
#include <optional>

namespace orvik::image_preferences {

// The wired network connection of the booted product. The addresses are kept
// as the user typed them: checking them is the editor's business, and they
// stay when DHCP is on.
class NetworkData : public EnablableElementData<NetworkData>
{
public:
    NetworkData() : EnablableElementData<NetworkData>(QString()) {}

    static std::string defaultTagName() { return "network"; }
    static const Restrictions<std::uint32_t> &vlanRestrictions();

    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    bool dhcp = false;
    bool sshd = false;
    // Keep trying interfaces until one reaches the server, rather than taking
    // the first suitable one.
    bool looping = false;
    std::string address;
    std::string mask;
    std::string gateway;
    std::string dns1;
    std::string dns2;
    std::optional<std::uint32_t> vlan;
};

} // namespace orvik::image_preferences
