/*
 * Timeout settings for the SID-block dialog, with behaviour from ProceedDialogTimeoutData.
 */
#pragma once

#include "ProceedDialogTimeoutData.h"

namespace orvik::image_preferences {

class SidBlockDialogTimeoutData : public ProceedDialogTimeoutData<SidBlockDialogTimeoutData>
{};

} // namespace orvik::image_preferences
