import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The operator widget's fields are tested row by row in tst_CustomerWidget.qml;
// here the widget's texts follow a newly loaded image.
TestCase {
    id: testCase
    name: "OperatorWidget"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component { id: operator; OperatorWidget {} }

    function test_fieldsFollowANewImage() {
        var widget = createTemporaryObject(operator, testCase)
        verify(TestImages.loadVersion(CT.model, "4.10", "<customer_data><erasure_person>Kari</erasure_person>"
                                      + "<erasure_provider>Wipe AS</erasure_provider></customer_data>"))
        compare(findChild(widget, "erasureProvider").text, "Wipe AS")
        compare(findChild(widget, "erasureTechnician").text, "Kari")
        verify(TestImages.loadVersion(CT.model, "4.10"))
        compare(findChild(widget, "erasureProvider").text, "")
        compare(findChild(widget, "erasureTechnician").text, "")
    }
}
