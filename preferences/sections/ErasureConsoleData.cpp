/*
 * Reads and writes the erasure console as one element: its text is the control type and its
 * attribute is the autoconnect flag.
 */
#include "ErasureConsoleData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

const EnumNameTable<ErasureControlType> &ErasureConsoleData::controlTypeNames()
{
    static const EnumNameTable<ErasureControlType> table(
        {{ECT_LOCAL, "local"}, {ECT_MC, "mc"}, {ECT_JOBSPEC, "jobspec"}, {ECT_COMBINED, "combined"}}, ECT_LOCAL);
    return table;
}

bool ErasureConsoleData::readAttributes(QXmlStreamReader &reader)
{
    autoconnect = readBoolAttribute(reader, QStringLiteral("autoconnect"));
    // Missing text is looked up as an empty name.
    controlType.set(controlTypeNames().value(readOptionalTextElement(reader, elementName()).value_or(std::string())));
    return true;
}

void ErasureConsoleData::writeContent(QXmlStreamWriter &writer) const
{
    // The attribute is written only for the jobspec type but is read for every type.
    writeBoolAttribute(writer, QStringLiteral("autoconnect"), autoconnect, controlType.get() == ECT_JOBSPEC);
    // The type's name is the element's whole text.
    writer.writeCharacters(QString::fromStdString(controlTypeNames().name(controlType.get())));
}

} // namespace orvik::image_preferences
