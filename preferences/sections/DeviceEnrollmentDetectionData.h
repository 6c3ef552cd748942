#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// How devices enrolled in a management service are detected.
class DeviceEnrollmentDetectionData : public Base<DeviceEnrollmentDetectionData>
{
public:
    DeviceEnrollmentDetectionData() : Base<DeviceEnrollmentDetectionData>(QStringLiteral("4.3.0")) {}

    static std::string defaultTagName() { return "device_enrollment_detection"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
