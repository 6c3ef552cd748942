/*
 * Maps the report view element to a locked attribute plus a view type held as the element's text,
 * named "standard" or "advanced"; the table's fallback is the standard view.
 */
#include "ReportViewData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

const EnumNameTable<ReportViewType> &ReportViewData::viewTypeNames()
{
    static const EnumNameTable<ReportViewType> table({{RVT_STANDARD, "standard"}, {RVT_ADVANCED, "advanced"}},
                                                     RVT_STANDARD);
    return table;
}

bool ReportViewData::readAttributes(QXmlStreamReader &reader)
{
    locked.set(readBoolAttribute(reader, QStringLiteral("locked")));
    // The text is read together with the element itself; missing text is looked up as an empty
    // name and goes through the same lookup as an unrecognised one.
    viewType.set(viewTypeNames().value(readOptionalTextElement(reader, elementName()).value_or(std::string())));
    return true;
}

void ReportViewData::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolAttribute(writer, QStringLiteral("locked"), locked.get(), true);
    // The view type goes out as the element's text, matching how readAttributes takes it in.
    writer.writeCharacters(QString::fromStdString(viewTypeNames().name(viewType.get())));
}

} // namespace orvik::image_preferences
