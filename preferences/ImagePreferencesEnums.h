#pragma once

#include <QObject>

#include <cstdint>

// The enumerations of the preferences document, in one namespace that QML
// reaches as "ImagePreferences" (ImagePreferences.PRT_WORKFLOW).
namespace orvik::image_preferences {
Q_NAMESPACE

// The kinds of erasure process the booted product runs.
enum ProcessType { PRT_WORKFLOW = 0, PRT_AUTO = 1, PRT_SEMI = 2, PRT_MANUAL = 3, PRT_TOTAL };
Q_ENUM_NS(ProcessType)

// Who controls the erasures: the local console, the management console, a job
// specification, or both consoles together.
enum ErasureControlType { ECT_LOCAL = 0, ECT_MC = 1, ECT_JOBSPEC = 2, ECT_COMBINED = 3, ECT_TOTAL };
Q_ENUM_NS(ErasureControlType)

// How the product lays out the drives it erases; unset leaves it to the product.
enum ErasureViewStyle : std::int32_t { EVS_UNSET = -1, EVS_LIST = 0, EVS_GRID = 1, EVS_TOTAL };
Q_ENUM_NS(ErasureViewStyle)

// How the wireless network's key is managed. Held as 32 bits so that a value
// passed in unchecked is stored as it is (and written as "Unknown").
enum WirelessKeyEncryptionType : std::uint32_t {
    WKET_NONE = 0,
    WKET_WEP = 1,
    WKET_WPAPSK = 2,
    WKET_WPAEAP = 3,
    WKET_TOTAL
};
Q_ENUM_NS(WirelessKeyEncryptionType)

// The report view the product opens by default.
enum ReportViewType { RVT_STANDARD = 0, RVT_ADVANCED = 1, RVT_TOTAL };
Q_ENUM_NS(ReportViewType)

// What the operator enters into a custom field: free text, one option of a
// list, or any number of options. Held as 32 bits so that a value the editor
// passes in unchecked is stored as it is (and written as "Unknown").
enum CustomFieldType : std::uint32_t { CFT_INPUT = 0, CFT_DROPDOWN = 1, CFT_MULTIDROPDOWN = 2, CFT_TOTAL };
Q_ENUM_NS(CustomFieldType)

// Whether a VNC viewer connects to the product or the product connects out to
// a VNC repeater.
enum VNCRemoteType { VNCRT_VIEWER = 0, VNCRT_REPEATER = 1, VNCR_TOTAL };
Q_ENUM_NS(VNCRemoteType)

// The transport of an NVMe over Fabrics connection.
enum NvmeOverFabricsProtocolType { NOFP_UNSET = -1, NOFP_RDMA = 0, NOFP_TCP = 1, NOFP_TOTAL };
Q_ENUM_NS(NvmeOverFabricsProtocolType)

} // namespace orvik::image_preferences
