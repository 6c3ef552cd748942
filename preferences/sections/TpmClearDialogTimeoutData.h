/*
 * Timeout settings for the TPM-clear dialog, with behaviour from ProceedDialogTimeoutData.
 */
#pragma once

#include "ProceedDialogTimeoutData.h"

namespace orvik::image_preferences {

class TpmClearDialogTimeoutData : public ProceedDialogTimeoutData<TpmClearDialogTimeoutData>
{};

} // namespace orvik::image_preferences
