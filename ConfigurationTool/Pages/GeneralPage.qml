import QtQuick 2.14
import ConfigurationTool.Widgets 1.0

ScrollablePage {
    id: page

    ImageInformationWidget { parentFlickable: page }
    LocalizationWidget { parentFlickable: page }
    PreferencesSerializationWidget { parentFlickable: page }
}
