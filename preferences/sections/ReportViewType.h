#pragma once

namespace orvik::image_preferences {

// The report view the product opens by default.
enum ReportViewType {
    RVT_STANDARD = 0,
    RVT_ADVANCED = 1,
    RVT_TOTAL
};

} // namespace orvik::image_preferences
