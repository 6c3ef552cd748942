#pragma once

namespace orvik::image_preferences {

// The transport of an NVMe over Fabrics connection.
enum NvmeOverFabricsProtocolType {
    NOFP_UNSET = -1,
    NOFP_RDMA = 0,
    NOFP_TCP = 1,
    NOFP_TOTAL
};

} // namespace orvik::image_preferences
