import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

ScrollablePage {
    id: page

    ReportSettingsWidget { parentFlickable: page }
    ReportSignatureKeyWidget {
        parentFlickable: page
        visible: CT.model.version.greaterThanOrEqual("3.4.0")
    }
    CustomerWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
    OperatorWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
    AssetReportWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
    FingerprintWidget {
        parentFlickable: page
        visible: !CT.model.verifierMode
    }
}
