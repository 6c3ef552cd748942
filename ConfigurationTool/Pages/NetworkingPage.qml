import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    GlobalNetworkSettingsWidget { parentFlickable: page }
    NetworkingWidget { parentFlickable: page }
    WirelessWidget { parentFlickable: page }
    NetworkProxyWidget { parentFlickable: page }
    NetworkSecurityWidget {
        parentFlickable: page
        visible: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("3.5.0")
    }
}
