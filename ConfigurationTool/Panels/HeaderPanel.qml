import QtQuick 2.14
import QtQuick.Shapes 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

Item {
    id: panel

    property bool verifier: false

    // The maker's download server, which offers the user manuals.
    readonly property string makerDownloadServer: "https://download.kelmora.com"
    readonly property var localeCodes: [
        QT_TRANSLATE_NOOP("AvailableLocaleList", "de_DE"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "en_US"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "es_ES"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "fr_FR"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "hu_HU"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "it_IT"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "ja_JP"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "ko_KR"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "pl_PL"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "pt_BR"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "ru_RU"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "sk_SK"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "zh_CN"),
        QT_TRANSLATE_NOOP("AvailableLocaleList", "zh_TW")
    ]
    // The manual is written in these languages only; the others read the English one.
    readonly property var manualLocales: ["de_DE", "en_US", "es_ES", "fr_FR", "ja_JP"]

    function manualUrl(locale) {
        var manualLocale = manualLocales.indexOf(locale) >= 0 ? locale : "en_US"
        return makerDownloadServer + "/products/erasure/skorvane_configuration_tool/manuals/SKVCT_Manual_%1.pdf"
            .arg(manualLocale.replace("_", "-"))
    }

    implicitHeight: 110

    // Drawn as a shape: the gradient needs no effect, nor the effects' module
    // loaded at start-up.
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: panel.width
                y2: panel.height * panel.height / Math.max(panel.width, 1)
                GradientStop { position: 0.0; color: panel.verifier ? Colors.kelmoraBlue : "#11162B" }
                GradientStop { position: 1.0; color: panel.verifier ? "#AB446C" : Colors.kelmoraBlue }
            }
            PathLine { x: panel.width; y: 0 }
            PathLine { x: panel.width; y: panel.height }
            PathLine { x: 0; y: panel.height }
            PathLine { x: 0; y: 0 }
        }
    }

    KM_ScalableImage {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.spacingXL
        shouldScale: false
        sourceSize.height: 37
        source: "qrc:/Assets/Images/KelmoraLogo%1.svg".arg(panel.verifier ? "" : "Colour")
    }

    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.spacingXL + 46
        anchors.bottomMargin: Theme.spacingXL
        text: qsTr("%1 Configuration Tool | %2").arg(panel.verifier ? "Quenlow" : "Skorvane").arg(CT.version)
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeS
        color: Theme.invertedForegroundColor
    }

    CTLocaleSwitch {
        objectName: "localeSwitch"
        anchors.right: helpButton.left
        anchors.rightMargin: Theme.spacingXL
        anchors.verticalCenter: helpButton.verticalCenter
        width: Theme.defaultControlWidth / 2
        model: panel.localeCodes
        selectedIndex: panel.localeCodes.indexOf(CT.locale)
        onLocaleChangeRequested: CT.locale = newLocale
    }

    CTHelpButton {
        id: helpButton
        objectName: "helpButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacingXL
        onClicked: Qt.openUrlExternally(panel.manualUrl(CT.locale))
    }
}
