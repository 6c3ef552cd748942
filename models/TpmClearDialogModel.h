#pragma once

#include "ProceedDialogModel.h"
#include "TpmClearDialogData.h"

namespace orvik::image_configuration::preferences {

// The dialog that offers to clear the TPM.
class TpmClearDialogModel : public ProceedDialogModelOf<image_preferences::TpmClearDialogData>
{
    Q_OBJECT

public:
    using ProceedDialogModelOf::ProceedDialogModelOf;
};

} // namespace orvik::image_configuration::preferences
