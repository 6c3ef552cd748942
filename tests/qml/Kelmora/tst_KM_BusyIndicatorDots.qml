import QtQuick 2.14
import QtTest 1.14
import Kelmora.Controls 1.0

// The indicator sits in a notification as small as an icon: no dot may stray
// over the text beside it.
TestCase {
    id: testCase
    name: "KM_BusyIndicatorDots"

    Component {
        id: indicatorComponent
        KM_BusyIndicatorDots {}
    }

    function test_dotsStayInsideTheBox_data() {
        return [
            { tag: "notification icon", width: 20, height: 20 },
            { tag: "default size", width: 25, height: 25 },
            { tag: "wide box", width: 60, height: 20 },
        ]
    }

    function dotsOf(item) {
        var dots = []
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.radius !== undefined)
                dots.push(child)
            dots = dots.concat(dotsOf(child))
        }
        return dots
    }

    function test_dotsStayInsideTheBox(data) {
        var indicator = createTemporaryObject(indicatorComponent, testCase, { width: data.width, height: data.height })
        var dots = dotsOf(indicator)
        compare(dots.length, indicator.count)
        var rounding = 0.001
        dots.forEach(function (dot) {
            var topLeft = dot.mapToItem(indicator, 0, 0)
            var bottomRight = dot.mapToItem(indicator, dot.width, dot.height)
            verify(topLeft.x >= -rounding && topLeft.y >= -rounding
                   && bottomRight.x <= data.width + rounding && bottomRight.y <= data.height + rounding,
                   "dot from " + topLeft + " to " + bottomRight)
        })
    }
}
