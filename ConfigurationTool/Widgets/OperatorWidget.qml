import QtQuick 2.14

// The operator as the report names them, asked for when enabled.
ReportDetailsWidget {
    title: qsTr("Operator details")
    shownSetting: "showOperator"
    enableName: "operatorEnabled"
    firstLabel: qsTr("Erasure provider")
    firstName: "erasureProvider"
    firstProperty: "erasureProvider"
    secondLabel: qsTr("Erasure technician")
    secondName: "erasureTechnician"
    secondProperty: "erasurePerson"
}
