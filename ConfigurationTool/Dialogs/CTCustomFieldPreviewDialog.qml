import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Layouts 1.14
import Kelmora.Controls 1.0
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The form as the operator will see it: per-drive and global fields on two
// tabs. The proxies read the fields only while the dialog is open.
CTBasePopup {
    id: dialog

    readonly property alias perDriveView: perDriveView
    readonly property alias globalView: globalView
    readonly property alias tabBar: tabBar

    // The proxies read the fields once the dialog is visible.
    onOpened: {
        tabBar.currentIndex = perDriveView.count > 0 || globalView.count === 0 ? 0 : 1
        if (!perDriveView.focusFirstCard())
            globalView.focusFirstCard()
    }

    CustomFieldsProxyModel {
        id: perDriveProxy
        typeFilter: CustomFieldsProxyModel.TypeFilterPerDrive
        sourceModel: dialog.visible ? CT.model.customFields : null
    }

    CustomFieldsProxyModel {
        id: globalProxy
        typeFilter: CustomFieldsProxyModel.TypeFilterGlobal
        sourceModel: dialog.visible ? CT.model.customFields : null
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingL

        KM_Text {
            text: qsTr("Custom fields form preview")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizeL
            font.weight: Font.DemiBold
        }

        KM_TabBar {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true

            Repeater {
                model: [{ text: qsTr("Per drive fields"), view: perDriveView },
                        { text: qsTr("Global fields"), view: globalView }]

                KM_TabButton {
                    objectName: index === 0 ? "perDriveTab" : "globalTab"
                    text: modelData.text
                    contentItem: Row {
                        spacing: Theme.spacingS
                        KM_ScalableImage {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.view.erroneous
                            width: visible ? 12 : 0
                            height: 12
                            source: "qrc:/Assets/Icons/Failed.svg"
                        }
                        KM_Text {
                            text: modelData.text
                            color: modelData.view.erroneous ? Theme.defaultErrorColor : Theme.defaultForegroundColor
                        }
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            CustomFieldView {
                id: perDriveView
                objectName: "perDriveView"
                model: perDriveProxy
            }

            CustomFieldView {
                id: globalView
                objectName: "globalView"
                model: globalProxy
            }
        }

        CTButton {
            objectName: "closePreview"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close preview")
            onClicked: dialog.close()
        }
    }
}
