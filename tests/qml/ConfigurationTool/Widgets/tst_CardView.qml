import QtQuick 2.14
import QtTest 1.14
import ConfigurationTool.Widgets 1.0
import Orvik 1.0

TestCase {
    id: testCase
    name: "CardView"
    when: windowShown
    visible: true
    width: 1000
    height: 500

    Component {
        id: viewComponent
        CardView {
            width: 1000
            height: 500
            model: 7
            delegate: Rectangle { width: 100; height: 100; objectName: "card" + index }
        }
    }

    function test_columns_data() {
        return [{ tag: "as many as fit", forced: 0, width: 1000, columns: 3 },
                { tag: "at least one", forced: 0, width: 200, columns: 1 },
                { tag: "forced", forced: 5, width: 1000, columns: 5 }]
    }

    function test_columns(data) {
        var view = createTemporaryObject(viewComponent, testCase, { forcedColumns: data.forced, width: data.width })
        compare(view.columns, data.columns)
        compare(view.grid.cellWidth, Math.floor(view.grid.width / data.columns))
        compare(view.grid.objectName, "CardViewGrid")
    }

    function test_elementAt() {
        var view = createTemporaryObject(viewComponent, testCase)
        waitForRendering(view)
        verify(view.elementAt(0) !== null)
        compare(view.elementAt(-1), null)
        compare(view.elementAt(1000), null)
    }
}
