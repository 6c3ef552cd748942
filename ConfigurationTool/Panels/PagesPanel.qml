import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Pages 1.0
import Orvik 1.0

// Shows the page the navigation points at. Every page keeps its state while
// hidden; a new image sends each back to its top.
//
// Only the page shown is built before the window's first frame; the others
// are built in the background between frames. A page asked for before it is
// built, and every page once an image is on its way, is finished at once: each
// page reports the validity of its fields, which the tab marks and Save follow.
Item {
    id: panel

    property int currentIndex: 1
    readonly property int debugPageIndex: 12

    function reset() {
        for (var i = 0; i < pages.count; ++i) {
            var page = pages.itemAt(i).item
            if (page)
                page.reset()
        }
    }

    // The focus goes with the page shown: left on a field of a hidden page,
    // typing would change what the user cannot see. From the page, Tab
    // reaches its first control.
    function focusCurrentPage() {
        var loader = pages.itemAt(currentIndex - 1)
        if (loader && loader.item && loader.visible)
            loader.item.forceActiveFocus()
    }

    onCurrentIndexChanged: Qt.callLater(focusCurrentPage)

    Connections {
        target: CT.model
        function onImageLoaded() {
            panel.reset()
            Qt.callLater(panel.focusCurrentPage)
        }
    }

    Repeater {
        id: pages

        // In navigation order: the page at position i shows for index i + 1.
        model: [generalPage, processPage, workflowPage, securityPage, verificationPage, hardwareTestsPage,
                reportPage, customFieldsPage, communicationPage, networkingPage, osPage, debugPage]

        delegate: Loader {
            readonly property int pageIndex: index + 1

            anchors.fill: parent
            anchors.margins: Theme.spacingXXL
            visible: pageIndex === panel.currentIndex && (pageIndex !== panel.debugPageIndex || CT.debug)
            focus: visible
            asynchronous: !visible && !CT.model.hasImage && !CT.model.hasPendingImage
            sourceComponent: modelData
        }
    }

    Component { id: generalPage; GeneralPage {} }
    Component { id: processPage; ProcessPage {} }
    Component { id: workflowPage; WorkflowPage {} }
    Component { id: securityPage; SecurityPage {} }
    Component { id: verificationPage; VerificationPage {} }
    Component { id: hardwareTestsPage; HardwareTestsPage {} }
    Component { id: reportPage; ReportPage {} }
    Component { id: customFieldsPage; CustomFieldsPage {} }
    Component { id: communicationPage; CommunicationPage {} }
    Component { id: networkingPage; NetworkingPage {} }
    Component { id: osPage; OSPage {} }
    Component { id: debugPage; DebugPage {} }
}
