#pragma once

namespace orvik::image_preferences {

// Whether a VNC viewer connects to the product or the product connects out to
// a VNC repeater.
enum VNCRemoteType {
    VNCRT_VIEWER = 0,
    VNCRT_REPEATER = 1,
    VNCR_TOTAL
};

} // namespace orvik::image_preferences
