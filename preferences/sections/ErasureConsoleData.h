#pragma once

#include "Base.h"
#include "EnumRestrictionsHolder.h"
#include "ErasureControlType.h"

namespace orvik::image_preferences {

// Who controls the erasures in the booted product; the document's rules decide
// which control types may be chosen.
class ErasureConsoleData : public Base<ErasureConsoleData>, public EnumRestrictionsHolder<ErasureControlType>
{
public:
    ErasureConsoleData() : Base<ErasureConsoleData>(QString()) {}

    static std::string defaultTagName() { return "erasure_console"; }

    void writeContent(QXmlStreamWriter &) const override {}

    Property<ErasureControlType> controlType{ECT_LOCAL};
};

} // namespace orvik::image_preferences
