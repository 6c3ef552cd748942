#pragma once

#include "EnablableElementData.h"
#include "EncryptableString.h"
#include "EnumNameTable.h"
#include "ImagePreferencesEnums.h"
#include "Property.h"
#include "Restrictions.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// Remote control of the booted product over VNC: a viewer connects to the
// product, or the product connects out to a repeater.
class VNCRemoteData : public EnablableElementData<VNCRemoteData>
{
public:
    VNCRemoteData();

    static std::string defaultTagName() { return "vnc_remote"; }
    static const EnumNameTable<VNCRemoteType> &modeNames();
    static const Restrictions<std::uint32_t> &portRestrictions();
    // The port a mode listens on or connects to unless told otherwise.
    static std::uint32_t defaultPort(VNCRemoteType mode);

    // A port out of range goes back to the mode's default, and only the
    // repeater mode keeps a host name.
    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<VNCRemoteType> mode{VNCRT_VIEWER};
    Property<std::string> repeaterHostname;
    std::uint32_t port;
    EncryptableString password;
};

} // namespace orvik::image_preferences
