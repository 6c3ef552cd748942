import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Controls 1.0

TestCase {
    id: testCase
    name: "CTValidityReport"

    QtObject {
        id: manager
        property var reports: []
        function setValid(valid) {
            reports = reports.concat([valid])
        }
    }

    QtObject {
        id: input
        property bool erroneous: true
    }

    Component {
        id: reportComponent
        CTValidityReport {
            valid: !input.erroneous
            report: manager.setValid
        }
    }

    function init() {
        manager.reports = []
        input.erroneous = true
    }

    // Reported when made, on each change, and as valid when gone, so that a
    // removed input never blocks the save.
    function test_reportsOnCreationChangeAndDestruction() {
        var report = reportComponent.createObject(testCase)
        compare(manager.reports, [false])
        input.erroneous = false
        input.erroneous = true
        compare(manager.reports, [false, true, false])
        report.destroy()
        tryCompare(manager, "reports", [false, true, false, true])
    }

    function test_sameValueIsNotReportedAgain() {
        var report = createTemporaryObject(reportComponent, testCase)
        input.erroneous = true
        compare(manager.reports, [false])
    }
}
