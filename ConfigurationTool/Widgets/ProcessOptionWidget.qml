import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The erasure process: its type, who controls it and what follows it.
CTGroupBox {
    id: widget

    readonly property var gui: CT.model.guiSettings
    readonly property var restart: CT.model.systemRestart
    readonly property var shutdown: CT.model.systemShutdown
    readonly property int processType: CT.model.selectedProcessId
    readonly property int controlType: gui.erasureConsole.selectedTypeId

    // The first flag set decides, in the order of the entries.
    function postProcessIndex() {
        if (restart.afterErasure)
            return 1
        if (restart.afterSuccessfulErasure)
            return 2
        if (shutdown.afterErasure)
            return 3
        if (shutdown.afterSuccessfulErasure)
            return 4
        return 0
    }

    // One entry sets its own flag and clears the three others.
    function choosePostProcess(index) {
        restart.afterErasure = index === 1
        restart.afterSuccessfulErasure = index === 2
        shutdown.afterErasure = index === 3
        shutdown.afterSuccessfulErasure = index === 4
    }

    title: qsTr("Process options")

    Column {
        spacing: Theme.spacingM

        CTFormRow {
            text: qsTr("Process")

            CTComboBox {
                id: process
                objectName: "process"
                model: CT.model.processes
                selectedIndex: CT.model.selectedProcessIdx
                onActivated: CT.model.selectedProcessIdx = index
            }
        }

        CTCheckBox {
            objectName: "autoBackup"
            text: qsTr("Automatic report backup")
            enabled: widget.processType === ImagePreferences.PRT_MANUAL
            checked: CT.model.report.autoBackup
            onToggled: CT.model.report.autoBackup = checked
        }

        CTCheckBox {
            objectName: "lockScreensaver"
            text: qsTr("Lock the screensaver")
            enabled: widget.processType === ImagePreferences.PRT_AUTO
            checked: widget.gui.screensaver.locked
            onToggled: widget.gui.screensaver.locked = checked
        }

        CTFormRow {
            enabled: widget.controlType !== ImagePreferences.ECT_MC
                     && widget.processType !== ImagePreferences.PRT_WORKFLOW
                     && widget.processType !== ImagePreferences.PRT_MANUAL
            text: qsTr("Post-process action")

            CTComboBox {
                id: postProcess
                objectName: "postProcessAction"
                model: [qsTr("None"), qsTr("Restart, after process"), qsTr("Restart, after successful process"),
                        qsTr("Shutdown, after process"), qsTr("Shutdown, after successful process")]
                selectedIndex: widget.postProcessIndex()
                onActivated: widget.choosePostProcess(index)
            }
        }

        CTFormRow {
            enabled: widget.gui.erasureConsole.types.length > 1
            text: qsTr("Process control")

            CTComboBox {
                id: processControl
                objectName: "processControl"
                model: widget.gui.erasureConsole.types
                selectedIndex: widget.gui.erasureConsole.selectedTypeIdx
                onActivated: widget.gui.erasureConsole.selectedTypeIdx = index
            }
        }

        CTCheckBox {
            objectName: "remoteMonitoring"
            text: qsTr("Remote monitoring")
            enabled: widget.controlType === ImagePreferences.ECT_LOCAL
            checked: widget.gui.mcMonitor
            onToggled: widget.gui.mcMonitor = checked
        }

        // Later products connect a job specification by themselves.
        CTCheckBox {
            objectName: "autoConnect"
            visible: !CT.model.hasImage || CT.model.version.lessThan("4.0.0")
            text: qsTr("Auto connect")
            enabled: widget.controlType === ImagePreferences.ECT_JOBSPEC
            checked: widget.gui.erasureConsole.autoconnect
            onToggled: widget.gui.erasureConsole.autoconnect = checked
        }
    }
}
