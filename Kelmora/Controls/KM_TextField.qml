import QtQuick 2.14
import QtQuick.Controls 2.14
import QtQuick.Shapes 1.14
import Kelmora.Style 1.0

TextField {
    id: control

    property bool erroneous: false
    property string errorHint: ""
    // The widest the hint under the field may be before it wraps: a table
    // gives it the width of its column.
    property real hintMaxWidth: 3 * Theme.defaultControlWidth
    // The height the hint takes under the field while it has one to show: a
    // row holding the field keeps this much room below it, so that the hint
    // never covers the next row's fields. It does not follow scrolling, which
    // would make the page change its height while scrolled.
    readonly property real hintRoom: visible && errorHint !== "" && (enabled || erroneous)
                                     ? errorToolTip.arrowSize + errorToolTip.implicitHeight + Theme.spacingS : 0

    implicitWidth: Theme.defaultControlWidth
    implicitHeight: Theme.defaultControlHeight
    leftPadding: Theme.spacingS
    rightPadding: Theme.spacingS
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSizeM
    color: enabled ? Theme.defaultForegroundColor : Colors.midGrey
    placeholderTextColor: Colors.midGrey
    selectByMouse: true
    // A text longer than the field shows its beginning, except while edited.
    autoScroll: activeFocus
    selectionColor: Theme.defaultAccentColor
    selectedTextColor: Theme.invertedForegroundColor

    background: KM_FieldBackground {
        control: control
        erroneous: control.erroneous
    }

    Component.onCompleted: {
        scrolling.flickable = scrolling.nearestFlickable()
        scrolling.update()
    }

    // A field scrolled out of its Flickable must not leave its tooltip hanging over
    // whatever is shown in its place.
    QtObject {
        id: scrolling

        property Flickable flickable: null
        property bool toolTipInView: true

        function nearestFlickable() {
            for (var item = control.parent; item; item = item.parent) {
                if (item instanceof Flickable)
                    return item
            }
            return null
        }

        function update() {
            if (!flickable) {
                toolTipInView = true
                return
            }
            var topLeft = control.mapToItem(flickable, 0, 0)
            var farCorner = control.mapToItem(flickable, errorToolTip.width, errorToolTip.height)
            toolTipInView = topLeft.x >= 0 && farCorner.y >= 0
                && farCorner.x <= flickable.width && farCorner.y <= flickable.height
        }
    }

    Connections {
        target: scrolling.flickable
        function onContentXChanged() { scrolling.update() }
        function onContentYChanged() { scrolling.update() }
    }

    ToolTip {
        id: errorToolTip
        objectName: "errorToolTip"

        readonly property int arrowSize: 5

        y: control.height + arrowSize
        width: Math.min(implicitWidth, control.hintMaxWidth)
        visible: control.visible && control.erroneous && control.errorHint !== "" && scrolling.toolTipInView
        closePolicy: Popup.NoAutoClose
        padding: Theme.spacingS
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizeS
        text: control.errorHint

        contentItem: Text {
            text: errorToolTip.text
            font: errorToolTip.font
            color: Colors.white
            wrapMode: Text.Wrap
        }

        background: Item {
            Shape {
                x: Theme.spacingM
                y: -errorToolTip.arrowSize
                width: 2 * errorToolTip.arrowSize
                height: errorToolTip.arrowSize

                ShapePath {
                    fillColor: Colors.kelmoraRed
                    strokeColor: "transparent"
                    startX: 0
                    startY: errorToolTip.arrowSize
                    PathLine { x: errorToolTip.arrowSize; y: 0 }
                    PathLine { x: 2 * errorToolTip.arrowSize; y: errorToolTip.arrowSize }
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: Colors.kelmoraRed
            }
        }
    }
}
