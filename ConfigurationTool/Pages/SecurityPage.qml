import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    SecurityOptionWidget { parentFlickable: page }
    SecurityTpmWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode && CT.model.version.greaterThanOrEqual("4.6.0")
    }
    SecurityControllerWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
    SecurityDeviceEnrollmentWidget {
        parentFlickable: page
        visible: CT.model.version.greaterThanOrEqual("4.3.0")
    }
    SecurityFormatWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
    SecurityPowerWidget {
        parentFlickable: page
        visible: CT.model.version.greaterThanOrEqual("3.3.0")
    }
}
