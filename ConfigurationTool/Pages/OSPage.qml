import QtQuick 2.14
import ConfigurationTool.Widgets 1.0

ScrollablePage {
    id: page

    BootingParamsWidget { parentFlickable: page }
    CDEjectionWidget { parentFlickable: page }
    HybridDBSerializationWidget { parentFlickable: page }
}
