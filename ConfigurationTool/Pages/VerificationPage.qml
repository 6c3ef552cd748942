import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Widgets 1.0

// The range list takes the height the settings leave; below one and a half
// control widths of height the page scrolls instead of squeezing the list.
ScrollablePage {
    id: page

    readonly property real columnHeight: Math.max(height, 1.5 * Theme.defaultControlWidth)

    VerificationWidget {
        id: settings
        objectName: "verificationSettings"
        parentFlickable: page
    }

    VerifSkipSectorWidget {
        objectName: "skipSectors"
        parentFlickable: page
        fillHeight: page.columnHeight - settings.height - Theme.spacingXL
    }
}
