/*
 * Maps the self-test type to a pair: a name attribute and an enabled text.
 */
#include "DriveSelfTestData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

const EnumNameTable<std::uint32_t> &driveSelfTestTypeNames()
{
    static const EnumNameTable<std::uint32_t> table({{0, "short"}, {1, "short"}, {2, "conveyance"}, {3, "extended"}},
                                                    0);
    return table;
}

bool DriveSelfTestData::readAttributes(QXmlStreamReader &reader)
{
    const std::uint32_t named = driveSelfTestTypeNames().value(readAttributeString(reader, QStringLiteral("type")));
    // Disabled text gives 0 whatever the name. Enabled text with "short", which reads as 0, gives
    // 1, and enabled "conveyance" gives 2.
    if (!readBoolText(reader))
        type = 0;
    else
        type = named == 0 ? 1 : named;
    return true;
}

void DriveSelfTestData::writeContent(QXmlStreamWriter &writer) const
{
    writeStringAttribute(writer, QStringLiteral("type"), driveSelfTestTypeNames().name(type), true);
    // Type 0 writes "short" with false text, which reads back as 0.
    writeBoolText(writer, type != 0);
}

} // namespace orvik::image_preferences
