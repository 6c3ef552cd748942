/*
 * Turns one rule element into its named fields plus a map of every other attribute, and writes it
 * back the same way. Attributes the editor does not know therefore survive a load and save.
 */
#include "ErasureRule.h"

#include "XmlFields.h"

#include <QXmlStreamReader>

#include <set>

namespace orvik::image_preferences {

ErasureRule::ErasureRule(std::string name) : Base<ErasureRule>(QString()), ruleName(std::move(name))
{
}

ErasureRule::ErasureRule(QXmlStreamReader &reader) : ErasureRule()
{
    readIfMatches(reader);
}

bool ErasureRule::readAttributes(QXmlStreamReader &reader)
{
    static const std::set<QString> ownAttributes{QStringLiteral("enabled"), QStringLiteral("name"),
                                                 QStringLiteral("standard_id")};
    // Goes through set() so that listeners of enabled see the loaded state.
    enabled.set(readBoolAttribute(reader, QStringLiteral("enabled")));
    ruleName = readAttributeString(reader, QStringLiteral("name"));
    standardId = readAttributeString(reader, QStringLiteral("standard_id"));
    // Every attribute other than the three named ones lands in parameters. emplace never
    // overwrites a key already present, so a repeated read keeps the first value.
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        const QString key = attribute.name().toString();
        if (ownAttributes.count(key) == 0)
            parameters.emplace(key.toStdString(), attribute.value().toString().toStdString());
    }
    // A rule is all attributes; the read loop passes over anything inside it up
    // to the element's end.
    return false;
}

void ErasureRule::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolAttribute(writer, QStringLiteral("enabled"), enabled.get(), true);
    writeStringAttribute(writer, QStringLiteral("name"), ruleName, true);
    writeStringAttribute(writer, QStringLiteral("standard_id"), standardId, true);
    // Parameters follow the three named attributes in the map's key order, so their order on
    // output can differ from the order read.
    for (const auto &[key, value] : parameters)
        writeStringAttribute(writer, QString::fromStdString(key), value, true);
}

} // namespace orvik::image_preferences
