#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// What the erasure report contains and how it is signed.
class ReportData : public Base<ReportData>
{
public:
    ReportData() : Base<ReportData>(QString()) {}

    static std::string defaultTagName() { return "report"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
