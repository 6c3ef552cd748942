import QtQuick 2.14
import Kelmora.Style 1.0
import ConfigurationTool.Controls 1.0
import Orvik 1.0

// When the product ejects its boot medium.
CTGroupBox {
    id: widget

    title: qsTr("CD ejection")

    Column {
        spacing: Theme.spacingM

        CTCheckBox {
            objectName: "afterBoot"
            text: qsTr("After boot-up")
            checked: CT.model.cdEject.afterBoot
            onToggled: CT.model.cdEject.afterBoot = checked
        }

        CTCheckBox {
            objectName: "afterErasure"
            text: qsTr("After completed erasure")
            checked: CT.model.cdEject.afterErasure
            onToggled: CT.model.cdEject.afterErasure = checked
        }

        CTCheckBox {
            objectName: "afterReport"
            text: qsTr("After report sending/saving")
            checked: CT.model.cdEject.afterReport
            onToggled: CT.model.cdEject.afterReport = checked
        }

        CTCheckBox {
            objectName: "atShutdown"
            text: qsTr("At shutdown")
            checked: CT.model.cdEject.atShutdown
            onToggled: CT.model.cdEject.atShutdown = checked
        }
    }
}
