import QtQuick 2.14
import Kelmora.Style 1.0

// The battery capacity test: its switch and the share of its design capacity a
// battery must keep, over one battery test model.
CTHardwareTestRow {
    id: row

    property QtObject battery: null

    objectName: "battery"
    text: qsTr("Battery capacity")
    test: battery ? battery.params : null

    CTSliderWithTextField {
        objectName: "threshold"
        width: row.settingWidth
        from: row.battery ? row.battery.minThreshold : 0
        to: row.battery ? row.battery.maxThreshold : 0
        unit: "%"
        enabled: !!row.test && row.test.enabled
        target: row.battery
        targetProperty: "threshold"
    }
}
