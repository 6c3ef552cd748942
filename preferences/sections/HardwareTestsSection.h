#pragma once

#include "Base.h"
#include "BaseHardwareTestsData.h"

namespace orvik::image_preferences {

// A hardware-test section as an element of the document: its `Base<T>` part
// runs the shared implementation on the whole object.
template <typename T>
class HardwareTestsSection : public BaseHardwareTestsData, public Base<T>
{
public:
    HardwareTestsSection(bool enabledOnly, const QString &minimalVersion)
        : BaseHardwareTestsData(enabledOnly), Base<T>(minimalVersion)
    {
    }

    // Overrides the fix-up of both bases.
    void fixUp() override { BaseHardwareTestsData::fixUp(); }
    bool readAttributes(QXmlStreamReader &reader) override { return BaseHardwareTestsData::readAttributes(reader); }
    void readElement(QXmlStreamReader &reader) override { BaseHardwareTestsData::readElement(reader); }
    void writeContent(QXmlStreamWriter &writer) const override { BaseHardwareTestsData::writeContent(writer); }
};

} // namespace orvik::image_preferences
