/*
 * Reads and writes one workflow element: default and offline attributes, plus text holding either
 * the workflow's name or, for an offline one, its main workflow.
 */
#include "WorkflowData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

bool WorkflowData::readAttributes(QXmlStreamReader &reader)
{
    isDefault = readBoolAttribute(reader, QStringLiteral("default"));
    offline = readBoolAttribute(reader, QStringLiteral("offline"));
    // The offline flag must be read first because it decides which field gets the text; the other
    // field keeps its value.
    std::string &target = offline ? mainWorkflow : name;
    target = readOptionalTextElement(reader, elementName()).value_or(std::string());
    return true;
}

void WorkflowData::writeContent(QXmlStreamWriter &writer) const
{
    // The offline attribute is written only for documents of version 4.5.0 or later.
    writeBoolAttribute(writer, QStringLiteral("offline"), offline, documentVersionAtLeast(QStringLiteral("4.5.0")));
    // An embedded workflow is named, never the console's default.
    writeBoolAttribute(writer, QStringLiteral("default"), !offline && isDefault, true);
    writer.writeCharacters(QString::fromStdString(offline ? mainWorkflow : name));
}

} // namespace orvik::image_preferences
