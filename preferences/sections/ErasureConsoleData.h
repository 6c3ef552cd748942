#pragma once

#include "Base.h"
#include "EnumNameTable.h"
#include "EnumRestrictionsHolder.h"
#include "ImagePreferencesEnums.h"

namespace orvik::image_preferences {

// Who controls the erasures in the booted product; the document's rules decide
// which control types may be chosen.
class ErasureConsoleData : public Base<ErasureConsoleData>, public EnumRestrictionsHolder<ErasureControlType>
{
public:
    ErasureConsoleData() : Base<ErasureConsoleData>(QString()) {}

    static std::string defaultTagName() { return "erasure_console"; }
    static const EnumNameTable<ErasureControlType> &controlTypeNames();

    // The control type is the element's text; the whole element is read here.
    bool readAttributes(QXmlStreamReader &reader) override;
    // Only a job specification connects by itself, so only its console
    // carries "autoconnect".
    void writeContent(QXmlStreamWriter &writer) const override;

    bool autoconnect = false;
    Property<ErasureControlType> controlType{ECT_LOCAL};
};

} // namespace orvik::image_preferences
