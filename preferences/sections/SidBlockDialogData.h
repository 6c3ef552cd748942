#pragma once

#include "ProceedDialogData.h"
#include "SidBlockDialogTimeoutData.h"

namespace orvik::image_preferences {

// The dialog that offers to disable SID-block authentication of
// self-encrypting drives.
class SidBlockDialogData : public ProceedDialogData<SidBlockDialogData, SidBlockDialogTimeoutData>
{
public:
    SidBlockDialogData() : ProceedDialogData<SidBlockDialogData, SidBlockDialogTimeoutData>(QStringLiteral("4.5.0")) {}

    static std::string defaultTagName() { return "disable_sid_block_authentication"; }
};

} // namespace orvik::image_preferences
