import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// Drives as the product sees them: a report per drive, drives plugged in while
// it runs, external devices served over the network, and NVMe drives reached
// over a fabric.
CTGroupBox {
    id: widget

    readonly property bool perDrive: CT.model.report.perDrive
    readonly property bool networkEnabled: CT.model.network.enabled
    readonly property bool wirelessEnabled: CT.model.wireless.enabled
    readonly property int consoleType: CT.model.guiSettings.erasureConsole.selectedTypeId
    readonly property int process: CT.model.selectedProcessId
    readonly property bool noImage: !CT.model.hasImage
    readonly property bool chromebookShown: noImage
                                            || (CT.model.version.greaterThanOrEqual("4.2.0") && !CT.model.verifierMode)
    readonly property bool httpsPortShown: chromebookShown && (noImage || CT.model.version.greaterThanOrEqual("4.7.0"))
    readonly property bool nvmeShown: noImage || CT.model.version.greaterThanOrEqual("4.10.0")

    // A port is refused when it is out of range or, while both are shown, equal
    // to the other one. A field that cannot be edited blocks no save.
    function portHint(field, other, otherShown) {
        var hint = field.getBaseErrorHint()
        if (hint === "" && otherShown && field.text === other.text)
            hint = qsTranslate("InputValidatorErrors", "Please use unique values")
        return hint
    }

    readonly property bool httpPortValid: !(chromebookShown && httpPort.enabled) || httpPort.errorHint === ""
    readonly property bool httpsPortValid: !(httpsPortShown && httpsPort.enabled) || httpsPort.errorHint === ""
    // A time-out out of range, as an image may hold one, is shown red: the
    // Process tab is marked and the image cannot be saved until it is mended.
    readonly property bool hotplugTimeoutValid: !hotplugTimeout.enabled || hotplugTimeout.errorHint === ""

    title: qsTr("Connected devices")

    CTValidityReport {
        valid: widget.httpPortValid
        report: CT.model.validity.setChromebookHttpPortValid
    }

    CTValidityReport {
        valid: widget.httpsPortValid
        report: CT.model.validity.setChromebookHttpsPortValid
    }

    CTValidityReport {
        valid: widget.hotplugTimeoutValid
        report: CT.model.validity.setHotplugTimeoutValid
    }

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "perDrive"
            text: qsTr("Report per connected device")
            enabled: (widget.consoleType !== ImagePreferences.ECT_MC || widget.process === ImagePreferences.PRT_WORKFLOW)
                     && (widget.process === ImagePreferences.PRT_WORKFLOW || widget.process === ImagePreferences.PRT_MANUAL)
                     && CT.model.raid.enablePassthrough
            checked: widget.perDrive
            onToggled: CT.model.report.perDrive = checked
        }

        CTCheckBox {
            objectName: "hotplug"
            leftPadding: Theme.spacingL
            text: qsTr("Hotplug")
            enabled: widget.perDrive
            checked: CT.model.hotplug.enabled
            onToggled: CT.model.hotplug.enabled = checked
        }

        CTFormRow {
            indentLevel: 2
            text: qsTr("Timeout (seconds)")

            CTRangeTextField {
                id: hotplugTimeout
                objectName: "hotplugTimeout"
                ancestorFlickable: widget.parentFlickable
                enabled: CT.model.hotplug.enabled
                from: CT.model.hotplug.minTimeout
                to: CT.model.hotplug.maxTimeout
                text: String(CT.model.hotplug.timeout)
                // Text that is no time-out in range resets the field to the stored one.
                onActiveFocusChanged: CT.model.hotplug.timeout = hasValue() ? getValue() : undefined
            }
        }

        Column {
            visible: widget.chromebookShown
            spacing: Theme.spacingM

            CTCheckBox {
                objectName: "chromebookSupport"
                leftPadding: Theme.spacingL
                text: qsTr("Chromebook support")
                enabled: widget.perDrive && (widget.networkEnabled || widget.wirelessEnabled)
                         && widget.process === ImagePreferences.PRT_MANUAL
                checked: CT.model.externalDeviceService.enabled
                onToggled: CT.model.externalDeviceService.enabled = checked
            }

            CTFormRow {
                indentLevel: 2
                text: qsTr("HTTP port")

                CTRangeTextField {
                    id: httpPort
                    objectName: "httpPort"
                    ancestorFlickable: widget.parentFlickable
                    enabled: CT.model.externalDeviceService.enabled
                    from: CT.model.externalDeviceService.minPort
                    to: CT.model.externalDeviceService.maxPort
                    text: String(CT.model.externalDeviceService.port)
                    errorHint: widget.portHint(httpPort, httpsPort, widget.httpsPortShown)
                    onActiveFocusChanged: CT.model.externalDeviceService.port = hasValue() ? getValue() : undefined
                }
            }

            CTFormRow {
                visible: widget.httpsPortShown
                indentLevel: 2
                text: qsTr("HTTPS port")

                CTRangeTextField {
                    id: httpsPort
                    objectName: "httpsPort"
                    ancestorFlickable: widget.parentFlickable
                    enabled: CT.model.externalDeviceService.enabled
                    from: CT.model.externalDeviceService.minHttpsPort
                    to: CT.model.externalDeviceService.maxHttpsPort
                    text: String(CT.model.externalDeviceService.httpsPort)
                    errorHint: widget.portHint(httpsPort, httpPort, true)
                    onActiveFocusChanged: CT.model.externalDeviceService.httpsPort = hasValue() ? getValue() : undefined
                }
            }
        }

        CTCheckBox {
            objectName: "nvmeOverFabricsSupport"
            visible: widget.nvmeShown
            leftPadding: Theme.spacingL
            text: qsTr("NVMe over Fabrics (NVMe-oF) support")
            enabled: widget.perDrive && CT.model.hotplug.enabled && widget.networkEnabled
            checked: CT.model.nvmeOverFabrics.enabled
            onToggled: CT.model.nvmeOverFabrics.enabled = checked
        }
    }
}
