import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// A widget the image's version does not know is hidden, and takes no input, so
// that it reports no error the user cannot see.
ScrollablePage {
    id: page

    readonly property bool networkSecurityShown: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("3.5.0")

    GlobalNetworkSettingsWidget { parentFlickable: page }
    NetworkingWidget { parentFlickable: page }
    WirelessWidget { parentFlickable: page }
    NetworkProxyWidget { parentFlickable: page }
    NetworkSecurityWidget {
        parentFlickable: page
        visible: page.networkSecurityShown
        enabled: page.networkSecurityShown
    }
}
