#pragma once

#include "AccessibilityData.h"
#include "Base.h"
#include "ControllerModeData.h"
#include "EnumNameTable.h"
#include "ErasureConsoleData.h"
#include "ErasureSettingsData.h"
#include "HexviewerData.h"
#include "ImagePreferencesEnums.h"
#include "Property.h"
#include "ReportViewData.h"
#include "ScreensaverData.h"
#include "SidBlockDialogData.h"
#include "TpmClearDialogData.h"

#include <cstdint>

namespace orvik::image_preferences {

// The booted product's own screen ("gui" inside "settings"): what it shows,
// how it looks and sounds, and the dialogs it opens at start-up.
class GUISettings : public Base<GUISettings>
{
public:
    GUISettings() : Base<GUISettings>(QString()) {}

    static std::string defaultTagName() { return "gui"; }
    static const EnumNameTable<ErasureViewStyle> &erasureViewNames();

    // Only the children with version-dependent content receive the version.
    void setVersion(const QVersionNumber &version) override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    ErasureConsoleData erasureConsole;
    Property<ErasureViewStyle> erasureView{EVS_UNSET};
    bool showRemovableDevices = false;
    bool ssdErasureException = false;
    ReportViewData reportView;
    ErasureSettingsData erasureSettings;
    bool showCustomer = false;
    bool showOperator = false;
    bool showPartitions = false;
    ScreensaverData screensaver;
    AccessibilityData accessibility;
    HexviewerData hexviewer;
    // The management console watches the product's screen.
    Property<bool, bool> mcMonitor;
    // Percent of the drives that the verification product picks at random.
    std::uint32_t driveSelectionPercentage = 5;
    ControllerModeData controllerMode;
    SidBlockDialogData sidBlockDialog;
    TpmClearDialogData tpmClearDialog;
    // Percent.
    std::int32_t scaleFactor = 100;
    std::int32_t soundLevel = 70;
};

} // namespace orvik::image_preferences
