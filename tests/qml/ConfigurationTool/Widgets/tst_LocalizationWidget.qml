import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

// The General page's rows added for the report: the licence holder and the
// report's UTC offset.
TestCase {
    id: testCase
    name: "LocalizationWidget"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component { id: localization; LocalizationWidget {} }
    Component { id: imageInformation; ImageInformationWidget {} }

    function test_utcOffsetBoxShowsTheZonesAndWritesTheChoice() {
        verify(TestImages.loadVersion(CT.model, "4.10", "<report><utc_offset>3600</utc_offset></report>"))
        var widget = createTemporaryObject(localization, testCase)
        var box = findChild(widget, "utcOffset")
        compare(box.count, 38)
        compare(box.textAt(0), "−12:00 (Y)")
        compare(box.currentIndex, 15)
        compare(box.currentText, "+01:00 (A)")

        box.activated(23)
        compare(CT.model.timezones.selectedId, 23)
        compare(box.currentText, "+05:45 (E*)")
    }

    function test_utcOffsetOfNoZoneShowsNoChoice() {
        verify(TestImages.loadVersion(CT.model, "4.10", "<report><utc_offset>3601</utc_offset></report>"))
        var widget = createTemporaryObject(localization, testCase)
        compare(findChild(widget, "utcOffset").currentIndex, -1)
    }

    function test_licensedToShowsAndWritesTheLicenceHolder() {
        verify(TestImages.loadVersion(CT.model, "4.10",
                                      "<customer_data><customer_license>ACME Lab</customer_license></customer_data>"))
        var widget = createTemporaryObject(imageInformation, testCase)
        var field = findChild(widget, "licensedTo")
        compare(field.text, "ACME Lab")
        field.text = "Skog AS"
        field.editingFinished()
        compare(CT.model.customer.customerLicense, "Skog AS")
    }
}
