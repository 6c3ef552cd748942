#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The dialog that offers to clear the TPM.
class TpmClearDialogData : public Base<TpmClearDialogData>
{
public:
    TpmClearDialogData() : Base<TpmClearDialogData>(QStringLiteral("4.6.0")) {}

    static std::string defaultTagName() { return "clear_tpm"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
