import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// A widget the image's version does not know is hidden, and takes no input, so
// that its fields report no error the user cannot see.
ScrollablePage {
    id: page

    readonly property bool networkShareShown: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("4.6.0")
    readonly property bool vncRemoteShown: !CT.model.hasImage || CT.model.version.greaterThanOrEqual("4.7.0")

    ManagementConsoleWidget {
        objectName: "managementConsole"
        parentFlickable: page
    }
    NetworkShareWidget {
        objectName: "networkShare"
        parentFlickable: page
        visible: page.networkShareShown
        enabled: page.networkShareShown
    }
    VNCRemoteWidget {
        objectName: "vncRemote"
        parentFlickable: page
        visible: page.vncRemoteShown
        enabled: page.vncRemoteShown
    }
}
