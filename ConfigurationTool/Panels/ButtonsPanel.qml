import QtQuick 2.14
import QtQuick.Controls 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// The navigation: one entry per page, each enabled only where the open image's
// version and settings give its page a meaning.
Column {
    id: panel

    // The controller and the debug switch the entries follow.
    property var model: CT.model
    property bool debug: CT.debug
    readonly property int currentIndex: pages.checkedButton ? pages.checkedButton.index : -1
    readonly property bool workflowProcess: model.selectedProcessId === ImagePreferences.PRT_WORKFLOW
    readonly property bool localConsole: model.guiSettings.erasureConsole.selectedTypeId === ImagePreferences.ECT_LOCAL
    readonly property bool perDriveReport: model.report.perDrive
    // The height the entries share, none when unknown. They give up part of
    // their padding to fit it, so that at the window's smallest size every
    // entry shows without scrolling; below that the column scrolls.
    property real availableHeight: 0
    readonly property real entryHeight: {
        var shown = 0
        var full = 0
        for (var i = 0; i < children.length; ++i) {
            if (children[i].index !== undefined && children[i].visible) {
                ++shown
                full = children[i].implicitHeight
            }
        }
        if (availableHeight <= 0 || shown === 0)
            return full
        var compact = full - 2 * (Theme.spacingL - Theme.spacingM)
        return Math.max(compact, Math.min(full, Math.floor(availableHeight / shown)))
    }

    enabled: !model.hasPendingImage

    Component.onCompleted: {
        for (var i = 0; i < children.length; ++i) {
            if (children[i].index !== undefined)
                children[i].height = Qt.binding(function () { return panel.entryHeight })
        }
    }

    ButtonGroup {
        id: pages
        exclusive: true
    }

    Connections {
        target: panel.model
        function onImageLoaded() { general.checked = true }
    }

    CTPageButton {
        id: general
        index: 1
        text: qsTr("General")
        checked: true
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 2
        text: qsTr("Process")
        erroneous: enabled && panel.model.validity.processTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 3
        text: qsTr("Workflow")
        enabled: !panel.model.hasImage || (panel.workflowProcess && panel.localConsole)
        erroneous: enabled && panel.model.validity.workflowTabInvalid
        ButtonGroup.group: pages
        // A closed page whose settings are invalid would keep the save blocked.
        // A loaded or imported document only shows what it says: while it is
        // adopted, the page's verdict may still be the previous document's.
        onEnabledChanged: {
            if (!enabled && !panel.model.hasPendingImage && !panel.model.adoptingDocument)
                panel.model.resetWorkflowTabIfInvalid()
        }
    }

    CTPageButton {
        index: 4
        text: qsTr("Security")
        erroneous: panel.model.validity.securityTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 5
        text: qsTr("Verification")
        visible: panel.model.verifierMode
        erroneous: enabled && panel.model.validity.verificationTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 6
        text: qsTr("Hardware tests")
        enabled: !panel.model.hasImage || panel.model.externalDeviceService.enabled || !panel.perDriveReport
        erroneous: enabled && panel.model.validity.hardwareTestTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 7
        text: qsTr("Report")
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 8
        text: qsTr("Custom fields")
        enabled: !panel.model.hasImage || panel.model.version.lessThan("3.8.0")
                 || panel.model.version.greaterThanOrEqual("4.1.0") || !panel.workflowProcess
        erroneous: enabled && panel.model.validity.customFieldTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 9
        text: qsTr("Communication")
        erroneous: enabled && panel.model.validity.communicationTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 10
        text: qsTr("Networking")
        erroneous: enabled && panel.model.validity.networkingTabInvalid
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 11
        text: qsTr("OS")
        ButtonGroup.group: pages
    }

    CTPageButton {
        index: 12
        text: qsTr("Debug")
        visible: panel.debug
        ButtonGroup.group: pages
    }
}
