import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The asset report switch and the power-saving switch: each check box shows
// the image's switch and writes it back.
TestCase {
    id: testCase
    name: "AssetReportWidget"
    when: windowShown
    visible: true
    width: 800
    height: 400

    Component { id: assetReport; AssetReportWidget {} }
    Component { id: securityPower; SecurityPowerWidget {} }

    function test_checkBoxFollowsAndWritesTheSwitch_data() {
        return [
            { tag: "asset report", component: assetReport, box: "writeAssetReport", model: "bootableReport",
              element: "bootable_report" },
            { tag: "spin down", component: securityPower, box: "spinDownIdleDisks", model: "spinDownIdleDisk",
              element: "spin_down_idle_disk" },
        ]
    }

    function test_checkBoxFollowsAndWritesTheSwitch(data) {
        verify(TestImages.loadVersion(CT.model, "4.10",
                                      "<" + data.element + "><enabled>true</enabled></" + data.element + ">"))
        var widget = createTemporaryObject(data.component, testCase)
        var box = findChild(widget, data.box)
        compare(box.checked, true)

        mouseClick(box)
        compare(CT.model[data.model].enabled, false)
        CT.model[data.model].enabled = true
        compare(box.checked, true)
    }
}
