#pragma once

#include "AuthData.h"
#include "Base.h"
#include "Restrictions.h"

#include <cstdint>
#include <optional>

namespace orvik::image_preferences {

// How the booted product reaches the management console: an external server
// named by host and port, or the console embedded in the product.
class MCData : public Base<MCData>, public AuthData
{
public:
    MCData();

    static std::string defaultTagName() { return "mc"; }
    static const Restrictions<std::uint32_t> &portRestrictions();

    void fixUp() override;
    // Keeps certificate validation off while the console cannot present a
    // certificate for its name.
    void registerCallbacks() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    // A certificate names a host: the embedded console, "localhost" and an IPv4
    // literal have none that could be checked.
    bool allowRemoteCertificateValidation() const;

    Property<std::string> hostname;
    std::optional<std::uint32_t> port;
    // Documents below 3.3.0 only.
    std::string address;
    // Seconds; its limits belong to the editor.
    std::uint32_t timeout = 0;
    // The embedded console; documents below 4.6.0 only.
    Property<bool> local;
    Property<bool> validate_remote_certificate;

private:
    void enforceCertificateRule();
};

} // namespace orvik::image_preferences
