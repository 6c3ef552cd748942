#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// How the product shows finished reports.
class ReportViewData : public Base<ReportViewData>
{
public:
    ReportViewData() : Base<ReportViewData>(QString()) {}

    static std::string defaultTagName() { return "report_view"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
