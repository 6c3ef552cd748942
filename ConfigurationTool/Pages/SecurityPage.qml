import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    SecurityPowerWidget {
        parentFlickable: page
        visible: CT.model.version.greaterThanOrEqual("3.3.0")
    }
}
