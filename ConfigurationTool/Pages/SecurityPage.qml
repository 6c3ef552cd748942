import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    SecurityDeviceEnrollmentWidget {
        parentFlickable: page
        visible: CT.model.version.greaterThanOrEqual("4.3.0")
    }
    SecurityFormatWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
}
