import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The hardware tests of the machine, or, while the external device service
// serves Chromebooks, the tests it runs on them.
ScrollablePage {
    id: page

    readonly property bool chromebook: CT.model.version.greaterThanOrEqual("4.3.0")
                                       && CT.model.externalDeviceService.enabled

    HardwareTestsWidget {
        objectName: "hardwareTests"
        visible: !page.chromebook
        parentFlickable: page
        width: Math.max(implicitWidth, 2.8 * Theme.defaultControlWidth)
        height: Math.max(implicitHeight, 1.5 * Theme.defaultControlWidth)
    }

    ChromebookHardwareTestsWidget {
        objectName: "chromebookHardwareTests"
        visible: page.chromebook
        parentFlickable: page
        width: Math.max(implicitWidth, 2.8 * Theme.defaultControlWidth)
        height: Math.max(implicitHeight, 1.5 * Theme.defaultControlWidth)
    }
}
