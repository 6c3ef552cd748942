import QtQuick 2.14
import QtGraphicalEffects 1.14

Image {
    id: image

    property bool shouldScale: true
    // Recolours a one-colour icon; transparent leaves the artwork as drawn.
    property color overlayColor: "transparent"

    fillMode: Image.PreserveAspectFit

    // Rasterised at the displayed size, an SVG stays sharp however it is scaled.
    Binding on sourceSize {
        when: image.shouldScale
        value: Qt.size(image.width, image.height)
    }

    layer.enabled: overlayColor.a > 0
    layer.effect: ColorOverlay { color: image.overlayColor }
}
