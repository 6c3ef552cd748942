import QtQuick 2.14
import Kelmora.Style 1.0

// The battery discharge test: its switch, the percentage points the battery
// may lose and how long it discharges, over one discharge test model.
CTHardwareTestRow {
    id: row

    property QtObject discharge: null
    readonly property QtObject battery: discharge ? discharge.battery : null

    objectName: "batteryDischarge"
    text: qsTr("Battery discharge")
    test: battery ? battery.params : null

    CTSliderWithTextField {
        objectName: "threshold"
        width: row.settingWidth
        from: row.battery ? row.battery.minThreshold : 0
        to: row.battery ? row.battery.maxThreshold : 0
        unit: "p.p."
        enabled: !!row.test && row.test.enabled
        target: row.battery
        targetProperty: "threshold"
    }

    CTSliderWithTextField {
        objectName: "duration"
        width: row.settingWidth
        from: row.discharge ? row.discharge.minDuration : 0
        to: row.discharge ? row.discharge.maxDuration : 0
        unit: "min"
        enabled: !!row.test && row.test.enabled
        target: row.discharge
        targetProperty: "duration"
    }
}
