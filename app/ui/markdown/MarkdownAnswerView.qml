import QtQuick
import QtQuick.Window
import Vantoro

// A Markdown answer with its mathematics. The text item lays out and draws the words and keeps
// room for each formula; the formulas' images are put over that room, on the text's baseline.
Item {
    id: root

    property string markdown
    // While the answer streams in, a formula not closed yet waits instead of showing half.
    property bool streaming: false
    property int textStyle: AppTextStyle.BodyMedium
    property color color: Theme.textColors[textStyle]

    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight

    // Only once the text item is complete: completing, it would replace the filled document.
    Component.onCompleted: layout.document = text.textDocument

    MarkdownAnswerLayout {
        id: layout

        markdown: root.markdown
        streaming: root.streaming
        color: root.color
    }

    TextEdit {
        id: text

        objectName: "markdownAnswerText"
        width: root.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.MarkdownText
        wrapMode: TextEdit.Wrap
        font: Theme.textFonts[root.textStyle]
        color: root.color
        onLinkActivated: link => layout.openLink(link)

        HoverHandler {
            cursorShape: text.hoveredLink ? Qt.PointingHandCursor : Qt.IBeamCursor
        }
    }

    Repeater {
        model: layout

        Image {
            required property url image
            required property real formulaX
            required property real formulaY
            required property real formulaWidth
            required property real formulaHeight

            objectName: "markdownAnswerFormula"
            x: text.x + text.leftPadding + formulaX
            y: text.y + text.topPadding + formulaY
            width: formulaWidth
            height: formulaHeight
            sourceSize: Qt.size(Math.ceil(formulaWidth * Screen.devicePixelRatio),
                                Math.ceil(formulaHeight * Screen.devicePixelRatio))
            source: image
            cache: false
        }
    }
}
