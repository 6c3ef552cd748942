import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0
import "qrc:/Assets/Libs/Common.js" as CTCommon

// The NVMe over Fabrics targets the product connects to. The model judges every
// connection, also those whose rows were never shown, and that verdict decides
// whether the Process tab may be saved.
CTGroupBox {
    id: widget

    // Whether the page shows this widget for the open image.
    property bool shown: true
    readonly property var connections: CT.model.nvmeOverFabrics
    readonly property bool connectionsAllowed: CT.model.report.perDrive && CT.model.hotplug.enabled
                                               && connections.enabled && CT.model.network.enabled
    readonly property bool tableActive: shown && connectionsAllowed && CT.model.hasImage
    readonly property bool tableValid: !tableActive || !connections.hasInvalidField

    signal itemAdded()

    // The user's switching the connections off drops what could never be
    // used. While a loaded or imported document is adopted the switches follow
    // that document, which must reach the next save as it came.
    onConnectionsAllowedChanged: {
        if (!connectionsAllowed && CT.model.hasImage && !CT.model.adoptingDocument)
            connections.removeInvalidItems()
    }

    visible: shown
    enabled: connectionsAllowed
    title: qsTr("NVMe over Fabrics (NVMe-oF) connections")

    CTValidityReport {
        valid: widget.tableValid
        report: CT.model.validity.setNvmeOverFabricsTableValid
    }

    CTTableView {
        id: table
        objectName: "connectionsTable"

        readonly property int idWidth: 40
        readonly property int protocolWidth: 150
        readonly property int addressWidth: Theme.defaultControlWidth
        // The port column is as wide as its heading needs.
        readonly property int portWidth: Math.max(Theme.textFieldWidthM + Theme.spacingL, Math.ceil(portHeading.implicitWidth))

        // Sized to every row, so that the page scrolls rather than the table.
        property int rowTotal: widget.connections.rowCount()

        implicitWidth: Math.max(2.5 * Theme.defaultControlWidth, headings.implicitWidth)
        // Rows showing an error hint are higher.
        implicitHeight: Theme.defaultControlHeight + 1 + Math.max(body.contentHeight, Math.max(rowTotal, 1) * rowHeight)
        enabled: CT.model.hasImage && widget.connections.enabled
        rowHeight: Theme.defaultControlHeight + Theme.spacingM
        // Given once the table has its width: rows laid out before would get
        // no width and stay unloaded.
        Component.onCompleted: model = widget.connections

        headerContentItem: Row {
            id: headings
            width: Math.max(table.width, implicitWidth)
            height: Theme.defaultControlHeight
            leftPadding: table.contentLeftMargin
            rightPadding: table.contentRightMargin
            spacing: table.columnSpacing

            CTTableHeaderButton { width: table.idWidth; height: parent.height; text: qsTr("ID") }
            CTTableHeaderButton { width: table.protocolWidth; height: parent.height; text: qsTr("Protocol") }
            CTTableHeaderButton { width: table.addressWidth; height: parent.height; text: qsTr("Target IP") }
            CTTableHeaderButton { id: portHeading; width: table.portWidth; height: parent.height; text: qsTr("Target Port") }

            CTRoundIconButton {
                objectName: "addConnection"
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.defaultControlHeight
                height: Theme.defaultControlHeight
                icon.source: "qrc:/Assets/Icons/AddPlus.svg"
                enabled: table.enabled
                onClicked: {
                    widget.connections.addItem()
                    widget.itemAdded()
                }
            }
        }

        Connections {
            target: widget.connections
            function onRowsInserted() { table.rowTotal = widget.connections.rowCount() }
            function onRowsRemoved() { table.rowTotal = widget.connections.rowCount() }
            function onModelReset() { table.rowTotal = widget.connections.rowCount() }
        }

        rowDelegate: CTTableViewRowDelegate {
            id: rowItem
            tableRow: row

            contentItem: Row {
                spacing: table.columnSpacing

                CTText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: table.idWidth
                    text: model.id
                }

                CTComboBox {
                    id: protocol
                    objectName: "protocol"
                    anchors.verticalCenter: parent.verticalCenter
                    width: table.protocolWidth
                    model: [qsTr("RDMA (RoCEv2)"), qsTr("TCP")]
                    selectedIndex: protocolIdx
                    onActivated: rowItem.setRole("protocolIdx", index)
                }

                CTHostnameTextField {
                    id: address
                    objectName: "address"

                    readonly property bool blank: text.trim() === ""
                    readonly property bool invalid: !acceptableInput || blank

                    anchors.verticalCenter: parent.verticalCenter
                    width: table.addressWidth
                    ancestorFlickable: widget.parentFlickable
                    text: ipAddress
                    erroneous: enabled && invalid && !hideToolTip
                    errorHint: !activeFocus || !invalid ? ""
                               : blank ? CTCommon.getRequiredFieldText()
                                       : qsTr("Please enter valid hostname or IPv4 address")
                    onTextChanged: {
                        rowItem.setRole("ipAddress", text)
                        widget.connections.updateDuplicateFlag()
                    }
                    onInvalidChanged: rowItem.setRole("invalidIpAddress", invalid)
                }

                CTRangeTextField {
                    objectName: "port"
                    anchors.verticalCenter: parent.verticalCenter
                    width: table.portWidth
                    ancestorFlickable: widget.parentFlickable
                    from: widget.connections.minPort
                    to: widget.connections.maxPort
                    // No port is 0: it stands for a cleared field, which
                    // stays empty while the user types the new port.
                    text: port === 0 ? "" : String(port)
                    errorHint: hasDuplicatePort ? qsTranslate("InputValidatorErrors", "Please use unique values")
                                                : getBaseErrorHint()
                    onTextChanged: {
                        rowItem.setRole("port", text === "" ? 0 : parseInt(text))
                        widget.connections.updateDuplicateFlag()
                    }
                }

                CTRoundIconButton {
                    objectName: "removeConnection"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.defaultControlHeight
                    height: Theme.defaultControlHeight
                    icon.source: "qrc:/Assets/Icons/DeleteBin.svg"
                    onClicked: widget.connections.removeItem(row)
                }
            }

            // Each write becomes the model's setData for this row.
            function setRole(role, value) {
                model[role] = value
            }
        }
    }
}
