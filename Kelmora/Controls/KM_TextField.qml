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

    // A view places its rows only after they are complete: the views around
    // the field are looked for again whenever its hint may come up.
    Component.onCompleted: scrolling.refresh()
    Component.onDestruction: {
        for (var i = 0; i < scrolling.movers.length; ++i) {
            if (scrolling.movers[i])
                scrolling.movers[i].yChanged.disconnect(scrolling.update)
        }
    }
    onErroneousChanged: scrolling.refresh()
    onErrorHintChanged: scrolling.refresh()
    onVisibleChanged: scrolling.refresh()

    // A field scrolled out of its Flickable must not leave its tooltip hanging over
    // whatever is shown in its place. A field in a table on a page lies in two:
    // the table's and the page's.
    QtObject {
        id: scrolling

        property Flickable flickable: null
        property Flickable outerFlickable: null
        property bool toolTipInView: true

        function enclosingFlickable(from) {
            for (var item = from; item; item = item.parent) {
                if (item instanceof Flickable)
                    return item
            }
            return null
        }

        function outermostFlickable() {
            var outermost = null
            for (var item = flickable ? enclosingFlickable(flickable.parent) : null; item;
                 item = enclosingFlickable(item.parent))
                outermost = item
            return outermost
        }

        function inView(view) {
            if (!view)
                return true
            var topLeft = control.mapToItem(view, 0, 0)
            var farCorner = control.mapToItem(view, errorToolTip.width, errorToolTip.height)
            // The field itself in view too: scrolled just above the view's
            // top, its hint would still reach into it, under no field.
            return topLeft.x >= 0 && topLeft.y >= 0 && farCorner.y >= 0 && farCorner.x <= view.width
                && farCorner.y <= view.height
        }

        // The items between the field and its outermost view: when one of
        // them moves (a row above it grew), so does the field.
        property var movers: []

        function refresh() {
            flickable = enclosingFlickable(control.parent)
            outerFlickable = outermostFlickable()
            for (var i = 0; i < movers.length; ++i) {
                if (movers[i])
                    movers[i].yChanged.disconnect(update)
            }
            var found = []
            var top = outerFlickable ? outerFlickable : flickable
            if (top) {
                for (var item = control; item && item !== top; item = item.parent) {
                    item.yChanged.connect(update)
                    found.push(item)
                }
            }
            movers = found
            update()
        }

        function update() {
            toolTipInView = inView(flickable) && inView(outerFlickable)
        }
    }

    Connections {
        target: scrolling.flickable
        function onContentXChanged() { scrolling.update() }
        function onContentYChanged() { scrolling.update() }
    }

    Connections {
        target: scrolling.outerFlickable
        function onContentXChanged() { scrolling.update() }
        function onContentYChanged() { scrolling.update() }
    }

    ToolTip {
        id: errorToolTip
        objectName: "errorToolTip"

        readonly property int arrowSize: 5

        // From the field's left edge, where its arrow points; centred, a
        // hint wider than the field would cover the field's label.
        x: 0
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
