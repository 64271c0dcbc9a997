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
    property color codeBackground: Theme.tileFill

    // As wide as the laid-out answer. Its width unbroken would have the text item lay the whole
    // answer out twice more for every streamed piece.
    implicitWidth: text.leftPadding + layout.documentWidth + text.rightPadding
    implicitHeight: text.implicitHeight + (sideways.wide ? sideways.barHeight : 0)

    // Only once the text item is complete: completing, it would replace the filled document.
    Component.onCompleted: layout.document = text.textDocument

    MarkdownAnswerLayout {
        id: layout

        markdown: root.markdown
        streaming: root.streaming
        color: root.color
        codeBackground: root.codeBackground
        font: text.font
    }

    // What cannot be broken to the answer's width (a wide table, a long word in code) moves the
    // whole answer; a formula too wide for its line scrolls on that line alone.
    SidewaysScroll {
        id: sideways

        objectName: "markdownAnswerSideways"
        anchors.fill: parent
        contentWidth: Math.max(width, text.leftPadding + layout.documentWidth + text.rightPadding)
        barColor: root.color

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

            SidewaysScroll {
                required property url image
                required property real formulaX
                required property real formulaY
                required property real formulaWidth
                required property real formulaHeight
                required property real formulaShownWidth

                objectName: "markdownAnswerFormulaLine"
                x: text.x + text.leftPadding + formulaX
                y: text.y + text.topPadding + formulaY
                width: formulaShownWidth
                height: formulaHeight + (wide ? barHeight : 0)
                contentWidth: formulaWidth
                barHeight: layout.formulaScrollBarHeight
                barColor: root.color

                Image {
                    objectName: "markdownAnswerFormula"
                    width: formulaWidth
                    height: formulaHeight
                    sourceSize: Qt.size(Math.ceil(formulaWidth * Screen.devicePixelRatio),
                                        Math.ceil(formulaHeight * Screen.devicePixelRatio))
                    source: image
                    cache: false
                }
            }
        }
    }
}
