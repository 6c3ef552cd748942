#pragma once

#include "EnablableElementData.h"

namespace orvik::image_preferences {

// The service that erases external devices such as Chromebooks.
class ExternalDeviceServiceData : public EnablableElementData<ExternalDeviceServiceData>
{
public:
    ExternalDeviceServiceData() : EnablableElementData<ExternalDeviceServiceData>(QStringLiteral("4.2.0")) {}

    static std::string defaultTagName() { return "external_device_service"; }
};

} // namespace orvik::image_preferences
