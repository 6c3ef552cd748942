import QtQuick 2.14
import Orvik 1.0

// The whole configuration exchanged with an XML file.
FileImportExportBox {
    title: qsTr("Configuration import/export")
    kind: "preferences"
    nameFilter: qsTr("XML files") + " (*.xml)"
    onImportRequested: CT.model.importPreferences(file)
    onExportRequested: CT.model.exportPreferences(file)
}
