import QtQuick 2.14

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

    // The colour replaces the artwork's, in its shape (as QtGraphicalEffects'
    // ColorOverlay does): a shader of its own spares the window loading that
    // module's QML files at start-up for a few icons.
    layer.enabled: overlayColor.a > 0
    layer.effect: ShaderEffect {
        property color color: image.overlayColor

        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform highp float qt_Opacity;
            uniform lowp sampler2D source;
            uniform highp vec4 color;
            void main() {
                highp vec4 pixelColor = texture2D(source, qt_TexCoord0);
                gl_FragColor = vec4(mix(pixelColor.rgb / max(pixelColor.a, 0.00390625),
                                        color.rgb / max(color.a, 0.00390625), color.a) * pixelColor.a,
                                    pixelColor.a) * qt_Opacity;
            }"
    }
}
