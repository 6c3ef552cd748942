#pragma once

#include "StringOptions.h"

#include <map>
#include <string>
#include <utility>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace orvik::image_preferences {

// The one protocol a network section uses, chosen from the list the document
// names; only the protocols the section knows survive a fix-up.
class NetworkProtocolsData
{
public:
    // Protocol key to the label the user interface shows.
    using ProtocolMap = std::map<std::string, std::string>;

    explicit NetworkProtocolsData(ProtocolMap available) : m_available(std::move(available)) {}

    ProtocolMap availableProtocols() const { return m_available; }

    // Appends the items of a "protocols" element, so it relies on the empty
    // list of a freshly built section.
    void readElement(QXmlStreamReader &reader);
    void writeContent(QXmlStreamWriter &writer) const;
    // Drops unknown keys; the selection stays on its entry, or falls back to the
    // entry before a dropped selected one, and a list never stays unselected.
    void fixUp();

    StringOptions protocols;

protected:
    void setAvailableProtocols(ProtocolMap available) { m_available = std::move(available); }

private:
    ProtocolMap m_available;
};

} // namespace orvik::image_preferences
