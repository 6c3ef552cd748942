#pragma once

#include "AccessibilityData.h"
#include "Base.h"
#include "ControllerModeData.h"
#include "ErasureConsoleData.h"
#include "ErasureSettingsData.h"
#include "HexviewerData.h"
#include "ReportViewData.h"
#include "ScreensaverData.h"
#include "SidBlockDialogData.h"
#include "TpmClearDialogData.h"

namespace orvik::image_preferences {

// The booted product's user interface ("gui" inside "settings").
class GUISettings : public Base<GUISettings>
{
public:
    GUISettings() : Base<GUISettings>(QString()) {}

    static std::string defaultTagName() { return "gui"; }

    void setVersion(const QVersionNumber &version) override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    ErasureConsoleData erasureConsole;
    ReportViewData reportView;
    ErasureSettingsData erasureSettings;
    ScreensaverData screensaver;
    AccessibilityData accessibility;
    HexviewerData hexviewer;
    ControllerModeData controllerMode;
    SidBlockDialogData sidBlockDialog;
    TpmClearDialogData tpmClearDialog;
    Property<bool, bool> mcMonitor;
};

} // namespace orvik::image_preferences
