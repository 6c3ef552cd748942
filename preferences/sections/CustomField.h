#pragma once

#include "Base.h"
#include "EnumNameTable.h"
#include "ImagePreferencesEnums.h"
#include "Property.h"

#include <string>
#include <utility>
#include <vector>

namespace orvik::image_preferences {

// A field the operator fills in for the report, beyond the built-in ones. For
// an input field the first value is the preset text; for the list types the
// values are the options, the selected ones preselected.
class CustomField : public Base<CustomField>
{
public:
    using Values = std::vector<std::pair<std::string, bool>>;

    explicit CustomField(CustomFieldType type = CFT_INPUT, std::string fieldName = {}, Values values = {});
    // Builds the item from the list element the reader stands on; an element of
    // another tag leaves the defaults and the reader where it is.
    explicit CustomField(QXmlStreamReader &reader);

    static std::string defaultTagName() { return "custom_field"; }
    static const EnumNameTable<CustomFieldType> &typeNames();
    static std::string typeName(CustomFieldType type) { return typeNames().name(type); }

    // The fix-up's steps, in the order it applies them. Together they leave a
    // locked field only as an input field with a preset value that is neither
    // mandatory nor asked per drive: a value nobody may change must exist and
    // cannot be demanded again.
    void unlockIfMandatory();
    void unlockIfPerDrive();
    void makeInputIfNoValues();
    void unlockIfNotInput();
    void clearFlagsIfLocked();
    void makeInputAndUnlock();

    void fixUp() override;
    bool readAttributes(QXmlStreamReader &reader) override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    Property<CustomFieldType> type;
    Property<bool, bool> mandatory;
    Property<bool, bool> locked;
    Property<bool, bool> perDrive;
    Property<bool, bool> showInEditor;
    // A regular expression an entered value must match.
    Property<std::string> pattern;
    std::string hint;
    std::string fieldName;
    std::string title;
    Values values;

private:
    void readValues(QXmlStreamReader &reader);
    void writeValues(QXmlStreamWriter &writer) const;
};

} // namespace orvik::image_preferences
