import QtQuick
import Vantoro

// The original under a translation, in the italics of its style, sized by the user's font scale.
Text {
    property int textStyle: AppTextStyle.BodyMedium
    readonly property font styleFont: Theme.textFonts[textStyle]

    // Setting `font.italic` alone would cut the font off the font scale.
    font: Qt.font({
        family: styleFont.family,
        pixelSize: styleFont.pixelSize,
        weight: styleFont.weight,
        letterSpacing: styleFont.letterSpacing,
        italic: true
    })
    color: Theme.mutedText
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
}
