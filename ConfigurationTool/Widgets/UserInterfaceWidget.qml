import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    readonly property var scales: [100, 125, 150, 175, 200]

    title: qsTr("User interface settings")

    CTFormRow {
        text: qsTr("Scaling")

        // A scale read from a document that is none of these selects nothing
        // and stays until the user picks one.
        CTComboBox {
            objectName: "scaling"
            model: widget.scales.map(function (scale) { return qsTr("%1 %").arg(scale) })
            selectedIndex: widget.scales.indexOf(CT.model.guiSettings.scaleFactor)
            onActivated: {
                var previous = CT.model.guiSettings.scaleFactor
                CT.model.guiSettings.scaleFactor = widget.scales[index]
                if (previous === 100 && widget.scales[index] !== 100)
                    CT.model.warningMessageRequested(qsTr("The selected scaling may not necessarily be applied, it depends on the display resolution of the machine."))
            }
        }
    }
}
