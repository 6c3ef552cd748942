import QtQuick 2.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// Usable without an image, so that its options can be seen before a load.
ScrollablePage {
    id: page

    function reset() {
        contentX = 0
        contentY = 0
        embedded.reset()
    }

    needsImage: false

    WorkflowOptionsWidget { parentFlickable: page }
    WorkflowExternalWidget {
        parentFlickable: page
        enabled: !CT.model.workflow.isOfflineMode
    }
    WorkflowEmbeddedWidget {
        id: embedded
        parentFlickable: page
    }
}
