#pragma once

#include "ProceedDialogModel.h"
#include "SidBlockDialogData.h"

namespace orvik::image_configuration::preferences {

// The dialog that offers to disable SID-block authentication of self-encrypting drives.
class SidBlockDialogModel : public ProceedDialogModelOf<image_preferences::SidBlockDialogData>
{
    Q_OBJECT

public:
    using ProceedDialogModelOf::ProceedDialogModelOf;
};

} // namespace orvik::image_configuration::preferences
