import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Vantoro

// A Markdown answer with its mathematics. The text item lays out and draws the words and keeps
// room for each formula; the formulas' images are put over that room, on the text's baseline.
// What cannot be broken to the answer's width (a long formula, a wide table) scrolls sideways.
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
    implicitHeight: text.implicitHeight + (sideways.wide ? sidewaysBar.height : 0)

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

    // A wheel turned sideways moves the answer; one turned up or down goes on to the view around.
    MouseArea {
        anchors.fill: parent
        enabled: sideways.wide
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            wheel.accepted = wheel.angleDelta.x !== 0;
            if (wheel.accepted)
                sideways.scrollTo(sideways.contentX - wheel.angleDelta.x / 3);
        }
    }

    // Moved by its bar, a sideways wheel and a finger; an interactive flickable would take the
    // vertical wheel too, which belongs to the view the answer scrolls in.
    Flickable {
        id: sideways

        readonly property bool wide: contentWidth > width + 0.5

        function scrollTo(x) {
            contentX = Math.max(0, Math.min(contentWidth - width, x));
        }

        objectName: "markdownAnswerSideways"
        anchors.fill: parent
        contentWidth: Math.max(width, text.leftPadding + layout.documentWidth + text.rightPadding)
        contentHeight: height
        interactive: false
        clip: wide
        onWidthChanged: scrollTo(contentX)
        onContentWidthChanged: scrollTo(contentX)

        DragHandler {
            property real startX: 0

            enabled: sideways.wide
            target: null
            acceptedDevices: PointerDevice.TouchScreen
            yAxis.enabled: false
            onActiveChanged: startX = sideways.contentX
            onTranslationChanged: sideways.scrollTo(startX - translation.x)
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

        T.ScrollBar.horizontal: T.ScrollBar {
            id: sidewaysBar

            objectName: "markdownAnswerSidewaysBar"
            orientation: Qt.Horizontal
            policy: T.ScrollBar.AlwaysOn
            visible: sideways.wide
            hoverEnabled: true
            padding: 2
            implicitHeight: 10

            contentItem: Rectangle {
                implicitHeight: 4
                y: sidewaysBar.height - height - sidewaysBar.bottomPadding
                radius: height / 2
                color: root.color
                opacity: sidewaysBar.pressed || sidewaysBar.hovered ? 0.5 : 0.3
            }
        }
    }
}
