import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

CTGroupBox {
    id: widget

    title: qsTr("Image information")
    enabled: CT.model.hasImage

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Product version")

            CTText {
                objectName: "productVersion"
                anchors.verticalCenter: parent.verticalCenter
                text: CT.model.productVersion
                font.family: Theme.fontFamily
                font.bold: true
            }
        }

        CTFormRow {
            text: qsTr("Licensed to")

            CTTextField {
                objectName: "licensedTo"
                ancestorFlickable: widget.parentFlickable
                text: CT.model.customer.customerLicense
                onEditingFinished: CT.model.customer.customerLicense = text
            }
        }

        CTFormRow {
            text: qsTr("Usage description")

            CTTextField {
                objectName: "description"
                ancestorFlickable: widget.parentFlickable
                maximumLength: 30
                text: CT.model.description
                onEditingFinished: CT.model.description = text
            }
        }
    }
}
