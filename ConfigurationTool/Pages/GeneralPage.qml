import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    ImageInformationWidget { parentFlickable: page }
    LocalizationWidget { parentFlickable: page }
    ScreensaverWidget { parentFlickable: page }
    UserInterfaceWidget {
        parentFlickable: page
        visible: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("4.6.0")
    }
    SoundWidget {
        parentFlickable: page
        visible: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("4.10.0")
    }
    GeneralDeviceView {
        parentFlickable: page
        visible: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("4.6.0")
    }
    AccessibilityWidget {
        parentFlickable: page
        visible: !CT.model.hasImage
                 || (CT.model.version.greaterThanOrEqual("4.9.0") && CT.model.guiSettings.accessibility.available)
    }
    PreferencesSerializationWidget { parentFlickable: page }
}
