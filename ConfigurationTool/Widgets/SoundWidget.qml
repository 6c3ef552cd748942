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
            id: volume
            objectName: "volume"
            from: 0
            to: 100
            onValueChanged: if (value !== CT.model.guiSettings.soundLevel) CT.model.guiSettings.soundLevel = value
        }
    }

    // The control sets its own value while the user drags or types; the
    // Binding keeps following the document after a load.
    Binding { target: volume; property: "value"; value: CT.model.guiSettings.soundLevel }
}
