import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    title: qsTr("Asset report settings")

    // The box before its text, as in every group.
    CTCheckBox {
        objectName: "writeAssetReport"
        checked: CT.model.bootableReport.enabled
        onToggled: CT.model.bootableReport.enabled = checked
        text: qsTr("Write asset report")
    }
}
