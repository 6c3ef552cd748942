pragma Singleton
import QtQuick 2.14
import Kelmora.Style 1.0

QtObject {
    readonly property color defaultBackgroundColor: Colors.white
    readonly property color defaultForegroundColor: Colors.textGrey
    readonly property color invertedBackgroundColor: defaultAccentColor
    readonly property color invertedForegroundColor: defaultBackgroundColor
    readonly property color defaultAccentColor: Colors.kelmoraBlue
    readonly property color defaultAccessibilityColor: Colors.lightBlue
    readonly property color defaultBorderColor: Colors.borderGrey
    readonly property color defaultDisabledColor: Colors.disabled
    readonly property color defaultErrorColor: Colors.pink
    readonly property color defaultSuccessColor: Colors.brightGreen
    readonly property color defaultTooltipColor: Colors.darkGrey
    readonly property color defaultWarningColor: Colors.yellow

    // The family every text of the window draws with; the application sets it for its language.
    property string fontFamily: Qt.application.font.family

    readonly property int fontSizeXXXL: 30
    readonly property int fontSizeXXL: 25
    readonly property int fontSizeXL: 22
    readonly property int fontSizeL: 16
    readonly property int fontSizeM: 13
    readonly property int fontSizeS: 10
    readonly property int fontSizeXS: 8

    readonly property int defaultControlHeight: 25
    readonly property int defaultControlWidth: 10 * defaultControlHeight

    readonly property int spacingBase: 5
    readonly property int spacingS: spacingBase
    readonly property int spacingM: 2 * spacingBase
    readonly property int spacingL: 4 * spacingBase
    readonly property int spacingXL: 6 * spacingBase
    readonly property int spacingXXL: 8 * spacingBase

    readonly property int accessibilityBorderPadding: 1
    readonly property int accessibilityBorderWidth: 2

    // Wide enough for 5, 10 and 12 digits in fontSizeM.
    readonly property int textFieldWidthM: 52
    readonly property int textFieldWidthL: 90
    readonly property int textFieldWidthXL: 105
}
