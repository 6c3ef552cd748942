#pragma once

namespace orvik::image_preferences {

// Who controls the erasures: the local console, the management console, a job
// specification, or both consoles together.
enum ErasureControlType {
    ECT_LOCAL = 0,
    ECT_MC = 1,
    ECT_JOBSPEC = 2,
    ECT_COMBINED = 3,
    ECT_TOTAL
};

} // namespace orvik::image_preferences
