import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    title: qsTr("Sound settings")

    CTFormRow {
        text: qsTr("Volume")

        CTSliderWithTextField {
            objectName: "volume"
            from: 0
            to: 100
            target: CT.model.guiSettings
            targetProperty: "soundLevel"
        }
    }
}
