#pragma once

#include "Base.h"
#include "Restrictions.h"

#include <cstdint>
#include <optional>

namespace orvik::image_preferences {

// Whether the booted product offers its user interface remotely. No page edits
// it; it only has to survive a load and save, so it is written back exactly
// when the loaded document had it.
class RemoteUiData : public Base<RemoteUiData>
{
public:
    RemoteUiData() : Base<RemoteUiData>(QString()) {}

    static std::string defaultTagName() { return "remote_ui"; }
    static const Restrictions<std::uint32_t> &portRestrictions();

    void fixUp() override;
    bool readAttributes(QXmlStreamReader &reader) override;
    bool isSupported() const override { return m_present; }
    void writeContent(QXmlStreamWriter &writer) const override;

    std::optional<std::uint32_t> port;
    bool enabled = false;

private:
    bool m_present = false;
};

} // namespace orvik::image_preferences
