#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The dialog that offers to lift a drive's SID block.
class SidBlockDialogData : public Base<SidBlockDialogData>
{
public:
    SidBlockDialogData() : Base<SidBlockDialogData>(QStringLiteral("4.5.0")) {}

    static std::string defaultTagName() { return "disable_sid_block_authentication"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
