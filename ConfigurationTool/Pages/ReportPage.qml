import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    FingerprintWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
}
