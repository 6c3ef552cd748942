import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The customer and operator widgets: two text fields each, written when
// editing finishes, enabled only while their "Enable" box is checked.
TestCase {
    id: testCase
    name: "CustomerWidget"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component { id: customer; CustomerWidget {} }
    Component { id: operator; OperatorWidget {} }

    readonly property string customerData: "<customer_data><business_location>Oslo</business_location>"
        + "<erasure_person>Kari</erasure_person><erasure_provider>Wipe AS</erasure_provider>"
        + "<business_name>Shop</business_name></customer_data>"

    function fields_data() {
        return [
            { tag: "customer name", component: customer, enable: "customerEnabled", field: "customerName",
              property: "businessName", shown: "Shop", setting: "showCustomer", element: "show_customer" },
            { tag: "customer location", component: customer, enable: "customerEnabled", field: "customerLocation",
              property: "businessLocation", shown: "Oslo", setting: "showCustomer", element: "show_customer" },
            { tag: "erasure provider", component: operator, enable: "operatorEnabled", field: "erasureProvider",
              property: "erasureProvider", shown: "Wipe AS", setting: "showOperator", element: "show_operator" },
            { tag: "erasure technician", component: operator, enable: "operatorEnabled", field: "erasureTechnician",
              property: "erasurePerson", shown: "Kari", setting: "showOperator", element: "show_operator" },
        ]
    }

    function test_fieldShowsAndWritesItsText_data() { return fields_data() }

    function test_fieldShowsAndWritesItsText(data) {
        verify(TestImages.loadVersion(CT.model, "4.10", customerData))
        var widget = createTemporaryObject(data.component, testCase)
        var field = findChild(widget, data.field)
        compare(field.text, data.shown)
        compare(field.maximumLength, 255)

        field.text = "Ærøskøbing"
        field.editingFinished()
        compare(CT.model.customer[data.property], "Ærøskøbing")
    }

    // The "Enable" boxes show the user-interface settings' switches; the
    // fields follow the box.
    function test_fieldsAreEnabledOnlyWithTheirBox_data() { return fields_data() }

    function test_fieldsAreEnabledOnlyWithTheirBox(data) {
        verify(TestImages.loadVersion(CT.model, "4.10", customerData
                                      + "<settings><gui><" + data.element + ">true</" + data.element + "></gui></settings>"))
        var widget = createTemporaryObject(data.component, testCase)
        var enable = findChild(widget, data.enable)
        var field = findChild(widget, data.field)
        compare(enable.checked, true)
        compare(field.enabled, true)
        mouseClick(enable)
        compare(CT.model.guiSettings[data.setting], false)
        compare(field.enabled, false)
        CT.model.guiSettings[data.setting] = true
        compare(enable.checked, true)
        compare(field.enabled, true)
    }
}
