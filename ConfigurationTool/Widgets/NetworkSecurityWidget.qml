import QtQuick 2.14
import Qt.labs.platform 1.1
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import ConfigurationTool.Dialogs 1.0
import Orvik 1.0

// IEEE 802.1X authentication of the wired network, with the CA certificate and
// the user's key and certificate that the image carries for it.
CTGroupBox {
    id: widget

    readonly property var security: CT.model.networkSecurity
    readonly property bool hasCaCertificate: CT.model.networkSecurityCertificateFileName !== ""
    readonly property bool tls: security.protocols.selectedEntry === "tls"
    // Saving needs the certificates that the chosen settings use, where the
    // widget takes input at all.
    readonly property bool caCertificateValid: !enabled || !security.certificate || hasCaCertificate
    readonly property bool userCertificateValid: !enabled || !tls || CT.model.hasUserCertificate

    title: qsTr("IEEE 802.1x authentication")

    CTValidityReport {
        valid: widget.caCertificateValid
        report: CT.model.validity.setCanSaveCACertificate
    }

    CTValidityReport {
        valid: widget.userCertificateValid
        report: CT.model.validity.setCanSaveUserCertificate
    }

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "securityEnabled"
            text: qsTr("Enabled")
            checked: widget.security.enabled
            onToggled: {
                widget.security.enabled = checked
                checked = Qt.binding(function () { return widget.security.enabled })
            }
        }

        Column {
            spacing: Theme.spacingM
            enabled: widget.security.enabled

            CTCheckBox {
                objectName: "caCertificate"
                text: qsTr("CA certificate")
                checked: widget.security.certificate
                onToggled: {
                    widget.security.certificate = checked
                    checked = Qt.binding(function () { return widget.security.certificate })
                }
            }

            CTFormRow {
                text: qsTr("CA certificate filename")

                CTLabel {
                    objectName: "caFileName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: widget.hasCaCertificate ? CT.model.networkSecurityCertificateFileName
                                                  : qsTr("Image contains no CA certificate")
                    color: widget.caCertificateValid ? Theme.defaultForegroundColor : Theme.defaultErrorColor
                }
            }

            Row {
                spacing: Theme.spacingL

                CTImportExportButton {
                    objectName: "uploadCaCertificate"
                    text: qsTr("Upload")
                    onClicked: caDialog.open()
                }

                CTImportExportButton {
                    objectName: "removeCaCertificate"
                    text: qsTr("Remove")
                    visible: widget.hasCaCertificate
                    onClicked: CT.model.removeNetworkSecurityCertificate()
                }
            }

            CTFormRow {
                text: qsTr("Protocol")

                CTComboBox {
                    objectName: "protocol"
                    model: widget.security.protocols.options
                    selectedIndex: widget.security.protocols.selectedId
                    onActivated: widget.security.protocols.selectedId = index
                }
            }

            Column {
                spacing: Theme.spacingM
                visible: CT.model.version.greaterThanOrEqual("3.9.0")

                CTFormRow {
                    text: qsTr("Identity")

                    CTEncryptedTextField {
                        objectName: "identity"
                        ancestorFlickable: widget.parentFlickable
                        secret: widget.security.identity
                    }
                }

                CTFormRow {
                    visible: widget.tls
                    text: qsTr("Private key and user certificate")

                    CTLabel {
                        objectName: "userCertificateFileName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: CT.model.hasUserCertificate ? CT.model.userCertificateFileName
                                                          : qsTr("Image contains no private key and user certificate")
                        color: CT.model.hasUserCertificate ? Theme.defaultForegroundColor : Theme.defaultErrorColor
                    }
                }

                Row {
                    spacing: Theme.spacingL
                    visible: widget.tls

                    CTImportExportButton {
                        objectName: "uploadUserCertificate"
                        text: qsTr("Upload")
                        onClicked: userDialog.open()
                    }

                    CTImportExportButton {
                        objectName: "removeUserCertificate"
                        text: qsTr("Remove")
                        visible: CT.model.hasUserCertificate
                        onClicked: CT.model.removeUserCertificate()
                    }
                }

                CTFormRow {
                    text: widget.tls ? qsTr("Private key password") : qsTr("Password")

                    CTEncryptedTextField {
                        objectName: "password"
                        ancestorFlickable: widget.parentFlickable
                        secret: widget.security.password
                    }
                }
            }
        }
    }

    CTFileDialog {
        id: caDialog
        objectName: "caDialog"
        kind: "certificate"
        title: qsTr("Open file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Certificate files") + " (*.pem)", qsTr("All files") + " (*)"]
        onAccepted: CT.model.uploadNetworkSecurityCertificate(file)
    }

    CTFileDialog {
        id: userDialog
        objectName: "userDialog"
        kind: "certificate"
        title: qsTr("Open file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Certificate files") + " (*.pem *.pfx)", qsTr("All files") + " (*)"]
        onAccepted: CT.model.uploadUserCertificate(file)
    }
}
