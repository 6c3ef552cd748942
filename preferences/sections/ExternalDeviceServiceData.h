#pragma once

#include "ChromebookHardwareTestsData.h"
#include "EnablableElementData.h"
#include "Restrictions.h"

#include <cstdint>

namespace orvik::image_preferences {

// The service that erases external devices such as Chromebooks, its ports and
// the hardware tests it runs on them.
class ExternalDeviceServiceData : public EnablableElementData<ExternalDeviceServiceData>
{
public:
    ExternalDeviceServiceData() : EnablableElementData<ExternalDeviceServiceData>(QStringLiteral("4.2.0")) {}

    static std::string defaultTagName() { return "external_device_service"; }
    // A port outside the range goes back to its default.
    static const Restrictions<std::uint32_t> &portRestrictions();
    static const Restrictions<std::uint32_t> &httpsPortRestrictions();

    void setVersion(const QVersionNumber &version) override;
    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::uint32_t port = *portRestrictions().defaultValue;
    std::uint32_t httpsPort = *httpsPortRestrictions().defaultValue;
    ChromebookHardwareTestsData hardwareTests;
};

} // namespace orvik::image_preferences
