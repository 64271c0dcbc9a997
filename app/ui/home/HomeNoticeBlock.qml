import QtQuick
import QtQuick.Layouts
import Vantoro

// A notice: a celebration icon and the text in bold, at most two lines.
AppCard {
    id: root

    property string text

    radius: 12
    fillColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06)
    borderColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.2)
    padding: 14

    RowLayout {
        width: parent.width
        spacing: 10

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: "celebration"
            color: Theme.accent
        }

        Text {
            objectName: "homeNoticeText"
            Layout.fillWidth: true
            text: root.text
            // Setting `font.bold` alone would drop the style's family and size.
            font: Theme.fixedFont(Theme.textFonts[AppTextStyle.BodyMedium].pixelSize, Font.Bold)
            color: Theme.ink
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
