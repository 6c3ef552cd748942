import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Pages 1.0
import Orvik 1.0
import "../../WidgetTestSupport.js" as Support

// Showing the device widgets and moving the focus through their fields, without
// editing anything, must not change a single preference.
TestCase {
    id: testCase
    name: "DeviceWidgetsRoundTrip"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component {
        id: pagesComponent
        Row {
            ProcessPage { width: 600; height: 800 }
            SecurityPage { width: 200; height: 800 }
            ReportPage { width: 200; height: 800 }
            OSPage { width: 200; height: 800 }
        }
    }

    function test_loadAndSaveWithoutEditsChangeNoPreference_data() {
        return [{ tag: "4.3", version: "4.3", rows: 0 }, { tag: "4.10", version: "4.10", rows: 2 }]
    }
    function test_loadAndSaveWithoutEditsChangeNoPreference(data) {
        var configuration = Support.devicesConfiguration(
            "<external_device_service><enabled>true</enabled><port>8080</port><https_port>8443</https_port>"
            + "</external_device_service>"
            + "<fingerprint><enabled>true</enabled><location>4096</location></fingerprint>"
            + "<format_disk><enabled>true</enabled><type>ntfs</type></format_disk>"
            + "<cd_eject><after_boot>true</after_boot></cd_eject>"
            + "<device_enrollment_detection><persistent_software>true</persistent_software></device_enrollment_detection>"
            + Support.nvmeSection(true, [["10.0.0.7", 4420, "rdma"], ["target.lab", 4421, "tcp"]]))
        verify(Support.load(TestImages, CT.model, data.version, configuration))
        var folder = TestImages.folder()
        CT.model.saveAs(TestImages.fileUrl(folder + "/before.iso"))
        TestImages.finishTask(CT.model)
        var before = TestImages.preferencesOf(TestImages.fileUrl(folder + "/before.iso"))
        verify(before.length > 0)

        var pages = createTemporaryObject(pagesComponent, testCase)
        // Before 4.10.0 the connections table is hidden and makes no rows.
        if (data.rows > 0)
            tryVerify(function () { return Support.findAllByName(pages, "address").length === data.rows })
        var names = ["hotplugTimeout", "httpPort", "httpsPort", "location", "address", "port"]
        for (var i = 0; i < names.length; ++i) {
            var fields = Support.findAllByName(pages, names[i])
            for (var j = 0; j < fields.length; ++j)
                fields[j].forceActiveFocus()
        }
        pages.forceActiveFocus()

        CT.model.save()
        TestImages.finishTask(CT.model)
        compare(TestImages.preferencesOf(TestImages.fileUrl(folder + "/before.iso")), before)
    }
}
