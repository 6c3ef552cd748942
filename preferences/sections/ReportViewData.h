#pragma once

#include "Base.h"
#include "EnumNameTable.h"
#include "ImagePreferencesEnums.h"
#include "Property.h"

namespace orvik::image_preferences {

// Which report view the product opens, and whether the operator may switch it.
class ReportViewData : public Base<ReportViewData>
{
public:
    ReportViewData() : Base<ReportViewData>(QString()) {}

    static std::string defaultTagName() { return "report_view"; }
    static const EnumNameTable<ReportViewType> &viewTypeNames();

    // The view type is the element's text; the whole element is read here.
    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<bool, bool> locked;
    Property<ReportViewType> viewType{RVT_STANDARD};
};

} // namespace orvik::image_preferences
