#pragma once

#include "Base.h"
#include "CustomSignatureData.h"
#include "Property.h"
#include "StringOptions.h"

#include <cstdint>

namespace orvik::image_preferences {

// What the erasure report contains and how it is signed.
class ReportData : public Base<ReportData>
{
public:
    ReportData() : Base<ReportData>(QString()) {}

    static std::string defaultTagName() { return "report"; }

    void setVersion(const QVersionNumber &version) override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<bool, bool> perDrive;
    Property<bool, bool> autoBackup;
    Property<bool, bool> driveLifeEstimation;
    // The report formats the document offers, none fixed by the tool, and the
    // one used by default.
    StringOptions extensions;
    // Seconds east of UTC.
    std::int32_t utcOffset = 0;
    bool networkInfo = false;
    CustomSignatureData customSignature;
};

} // namespace orvik::image_preferences
