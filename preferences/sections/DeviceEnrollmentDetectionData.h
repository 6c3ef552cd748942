/*
 * Declares the device-enrollment detection section, which holds one flag for persistent software
 * and is read and written as a boolean child element.
 */
#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// How devices enrolled in a management service are detected.
class DeviceEnrollmentDetectionData : public Base<DeviceEnrollmentDetectionData>
{
public:
    // Passes "4.3.0" to Base, where the other sections in this file set pass an empty string or
    // another version.
    DeviceEnrollmentDetectionData() : Base<DeviceEnrollmentDetectionData>(QStringLiteral("4.3.0")) {}

    static std::string defaultTagName() { return "device_enrollment_detection"; }

    void readElement(QXmlStreamReader &reader) override
    {
        parseBoolElement(reader, QStringLiteral("persistent_software"), persistentSoftware, false);
    }
    void writeContent(QXmlStreamWriter &writer) const override
    {
        // Written even when false.
        writeBoolElement(writer, QStringLiteral("persistent_software"), persistentSoftware, true);
    }

    bool persistentSoftware = false;
};

} // namespace orvik::image_preferences
