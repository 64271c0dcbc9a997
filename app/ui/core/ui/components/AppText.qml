import QtQuick
import Vantoro

// A text in one of the theme's styles, sized by the user's font scale.
Text {
    property int textStyle: AppTextStyle.BodyMedium

    font: Theme.textFonts[textStyle]
    color: Theme.textColors[textStyle]
    textFormat: Text.PlainText
}
