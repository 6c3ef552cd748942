#include "CustomField.h"

#include "XmlFields.h"
#include "XmlLists.h"

#include <QXmlStreamReader>

namespace orvik::image_preferences {

namespace {

bool atDefaults(const CustomField &field)
{
    return field.type.get() == CFT_INPUT && !field.mandatory.get() && !field.locked.get() && !field.perDrive.get()
           && !field.showInEditor.get() && field.pattern.get().empty() && field.hint.empty() && field.fieldName.empty()
           && field.title.empty() && field.values.empty();
}

} // namespace

CustomField::CustomField(CustomFieldType fieldType, std::string name, Values initialValues)
    : Base<CustomField>(QString()), type(fieldType), fieldName(std::move(name)), values(std::move(initialValues))
{
}

CustomField::CustomField(QXmlStreamReader &reader) : CustomField()
{
    readIfMatches(reader);
}

const EnumNameTable<CustomFieldType> &CustomField::typeNames()
{
    static const EnumNameTable<CustomFieldType> table(
        {{CFT_INPUT, "input"}, {CFT_DROPDOWN, "dropdown"}, {CFT_MULTIDROPDOWN, "multidropdown"}}, CFT_INPUT);
    return table;
}

void CustomField::unlockIfMandatory()
{
    if (mandatory.get())
        locked.set(false);
}

void CustomField::unlockIfPerDrive()
{
    if (perDrive.get())
        locked.set(false);
}

void CustomField::makeInputIfNoValues()
{
    if (values.empty())
        makeInputAndUnlock();
}

void CustomField::unlockIfNotInput()
{
    if (type.get() != CFT_INPUT)
        locked.set(false);
}

void CustomField::clearFlagsIfLocked()
{
    if (!locked.get())
        return;
    mandatory.set(false);
    perDrive.set(false);
}

void CustomField::makeInputAndUnlock()
{
    type.set(CFT_INPUT);
    locked.set(false);
}

void CustomField::fixUp()
{
    unlockIfMandatory();
    unlockIfPerDrive();
    makeInputIfNoValues();
    unlockIfNotInput();
    clearFlagsIfLocked();
}

bool CustomField::readAttributes(QXmlStreamReader &reader)
{
    type.set(typeNames().value(readAttributeString(reader, QStringLiteral("type"))));
    mandatory.set(readBoolAttribute(reader, QStringLiteral("mandatory")));
    locked.set(readBoolAttribute(reader, QStringLiteral("locked")));
    perDrive.set(readBoolAttribute(reader, QStringLiteral("per_drive")));
    // Documents older than the flag lack it; the field then keeps what it has.
    if (!readAttributeString(reader, QStringLiteral("show_in_editor")).empty())
        showInEditor.set(readBoolAttribute(reader, QStringLiteral("show_in_editor")));
    pattern.set(readAttributeString(reader, QStringLiteral("pattern")));
    hint = readAttributeString(reader, QStringLiteral("hint"));
    return false;
}

void CustomField::readElement(QXmlStreamReader &reader)
{
    readTextElementInto(reader, QStringLiteral("name"), fieldName);
    readTextElementInto(reader, QStringLiteral("title"), title);
    readValues(reader);
}

// An input field takes every "value" it meets, also the items of a "values"
// list (whose marks mean nothing for it); a list field takes only the items of
// its "values" list, with their marks.
void CustomField::readValues(QXmlStreamReader &reader)
{
    if (type.get() == CFT_INPUT) {
        if (const auto text = readOptionalTextElement(reader, QStringLiteral("value")))
            values.emplace_back(*text, false);
        return;
    }
    if (!reader.isStartElement() || reader.name() != QLatin1String("values"))
        return;
    readListItems(reader, [this](QXmlStreamReader &itemReader, bool selected) {
        values.emplace_back(readOptionalTextElement(itemReader, itemReader.name().toString()).value_or(std::string()),
                            selected);
    });
}

void CustomField::writeContent(QXmlStreamWriter &writer) const
{
    // An empty element reads back as a field at its defaults, so such a field
    // is written as one. Any other field is written whole, with a title or
    // not: a road that bypasses the page's check (an export, a save with the
    // page closed) must not lose its name, type and values.
    if (atDefaults(*this))
        return;
    writeStringAttribute(writer, QStringLiteral("type"), typeName(type.get()), true);
    writeBoolAttribute(writer, QStringLiteral("mandatory"), mandatory.get(), true);
    writeBoolAttribute(writer, QStringLiteral("locked"), locked.get(), true);
    writeBoolAttribute(writer, QStringLiteral("per_drive"), perDrive.get(), true);
    writeBoolAttribute(writer, QStringLiteral("show_in_editor"), showInEditor.get(),
                       documentVersionAtLeast(QStringLiteral("4.6.1")));
    writeStringAttribute(writer, QStringLiteral("pattern"), pattern.get(), true);
    writeStringAttribute(writer, QStringLiteral("hint"), hint, true);
    writeTextElement(writer, QStringLiteral("name"), fieldName, true);
    writeTextElement(writer, QStringLiteral("title"), title, true);
    writeValues(writer);
}

void CustomField::writeValues(QXmlStreamWriter &writer) const
{
    if (type.get() == CFT_INPUT && !values.empty()) {
        writeTextElement(writer, QStringLiteral("value"), values.front().first, true);
        return;
    }
    XmlListGuard list(writer, QStringLiteral("values"), QStringLiteral("value"));
    for (const auto &[text, selected] : values)
        writeTextItem(writer, QStringLiteral("value"), text, selected);
}

} // namespace orvik::image_preferences
