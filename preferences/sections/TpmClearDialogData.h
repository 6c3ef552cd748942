#pragma once

#include "ProceedDialogData.h"
#include "TpmClearDialogTimeoutData.h"

namespace orvik::image_preferences {

// The dialog that offers to clear the TPM.
class TpmClearDialogData : public ProceedDialogData<TpmClearDialogData, TpmClearDialogTimeoutData>
{
public:
    TpmClearDialogData() : ProceedDialogData<TpmClearDialogData, TpmClearDialogTimeoutData>(QStringLiteral("4.6.0")) {}

    static std::string defaultTagName() { return "clear_tpm"; }
};

} // namespace orvik::image_preferences
