/*
 * Declares the proxy section: an address, an optional port held to 1–65535, and user name and
 * password as encryptable strings, each kept as its own child element.
 */
#pragma once

#include "Base.h"
#include "EncryptableString.h"
#include "Restrictions.h"

#include <cstdint>
#include <optional>

namespace orvik::image_preferences {

// The HTTP proxy the booted product connects through.
class ProxyData : public Base<ProxyData>
{
public:
    ProxyData();

    static std::string defaultTagName() { return "proxy"; }
    static const Restrictions<std::uint32_t> &portRestrictions();

    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::string proxyAddress;
    // Empty when the document names no port; otherwise fixUp keeps it within portRestrictions.
    std::optional<std::uint32_t> proxyPort;
    EncryptableString proxyUsername;
    EncryptableString proxyPassword;
};

} // namespace orvik::image_preferences
