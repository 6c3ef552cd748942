import QtQuick 2.14
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Whether the product looks for management software that would re-enroll an
// erased device.
CTGroupBox {
    id: widget

    title: qsTr("Device enrollment detection")

    CTCheckBox {
        objectName: "persistentSoftware"
        text: qsTr("Persistent software")
        checked: CT.model.deviceEnrollmentDetection.persistentSoftwareEnabled
        onToggled: CT.model.deviceEnrollmentDetection.persistentSoftwareEnabled = checked
    }
}
