import QtQuick 2.14

// The customer as the report names it, shown to the operator when enabled.
ReportDetailsWidget {
    title: qsTr("Customer details")
    shownSetting: "showCustomer"
    enableName: "customerEnabled"
    firstLabel: qsTr("Customer name")
    firstName: "customerName"
    firstProperty: "businessName"
    secondLabel: qsTr("Customer location")
    secondName: "customerLocation"
    secondProperty: "businessLocation"
}
