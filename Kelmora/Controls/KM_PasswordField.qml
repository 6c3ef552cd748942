import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0

KM_TextField {
    id: control

    echoMode: visibilityButton.checked ? TextInput.Normal : TextInput.Password
    passwordMaskDelay: 1500
    rightPadding: visibilityButton.width + Theme.spacingS

    AbstractButton {
        id: visibilityButton
        objectName: "visibilityButton"

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: control.height
        height: control.height
        padding: Theme.spacingS
        checkable: true
        Accessible.name: qsTr("%1 visible").arg(control.Accessible.name)

        // A shown password must not stay readable once the field is out of use.
        onEnabledChanged: if (!enabled) checked = false
        onVisibleChanged: if (!visible) checked = false
        onClicked: control.forceActiveFocus()

        contentItem: KM_ScalableImage {
            source: visibilityButton.checked ? "qrc:/Kelmora/Controls/Assets/HideEye.svg"
                                             : "qrc:/Kelmora/Controls/Assets/ShowEye.svg"
        }

        background: Item {
            KM_AccessibilityFrame { visible: visibilityButton.activeFocus }
        }
    }
}
