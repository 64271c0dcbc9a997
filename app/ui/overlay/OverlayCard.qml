import QtQuick
import QtQuick.Controls.Basic
import Vantoro

// The floating answer card: the question's position and title, the live dot, and the answer,
// which the host's scroll keys move.
Item {
    id: root

    required property OverlayCardModel model

    readonly property color accent: "#4FA3FF"
    readonly property string family: "MiSans"

    function cardFont(pixelSize, weight) {
        const font = Theme.scaled.font(pixelSize, weight);
        font.family = root.family;
        return font;
    }

    objectName: "overlayCard"

    Connections {
        target: root.model

        function onScrollToTopRequested() {
            body.keptY = 0;
            body.contentY = body.originY;
        }

        function onScrollRequested(dy) {
            body.keptY = root.model.scrollTarget(dy, body.contentY, body.height, body.originY,
                                                 body.originY + body.contentHeight - body.height) - body.originY;
            body.contentY = body.originY + body.keptY;
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 16
        color: Qt.rgba(0, 0, 0, 0.62)
        radius: 16

        Column {
            id: header

            objectName: "overlayCardHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 10

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 4
                radius: 2
                color: root.accent
            }

            Row {
                width: parent.width
                spacing: 10

                Text {
                    id: position

                    objectName: "overlayCardPosition"
                    visible: root.model.positionKnown
                    text: root.model.positionText
                    color: root.accent
                    font: root.cardFont(15, Font.Bold)
                    anchors.verticalCenter: parent.verticalCenter
                }

                Rectangle {
                    visible: position.visible
                    width: 1
                    height: 16
                    color: Qt.rgba(1, 1, 1, 0.3)
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    objectName: "overlayCardTitle"
                    width: parent.width - (position.visible ? position.width + 21 : 0) - (live.visible ? 16 : 0)
                    // The service's question: shown as written, never as markup that loads pictures.
                    text: root.model.title
                    textFormat: Text.PlainText
                    color: "white"
                    font: root.cardFont(15, Font.DemiBold)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    anchors.verticalCenter: parent.verticalCenter
                }

                Rectangle {
                    id: live

                    objectName: "overlayCardLiveDot"
                    visible: root.model.isLive
                    width: 6
                    height: 6
                    radius: 3
                    color: root.accent
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // The whole header takes presses, so a drag can start from its empty parts too.
            DragHandler {
                target: null
                onActiveChanged: if (active) root.model.startDragging()
            }
        }

        Flickable {
            id: body

            objectName: "overlayCardBody"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; margins: 16 }
            visible: root.model.answer.length > 0
            clip: true
            contentWidth: width
            contentHeight: answer.height
            boundsBehavior: Flickable.StopAtBounds
            // Where the keys left the answer: refilling the text shrinks it for a moment, and the
            // view must not stay where that pushed it.
            property real keptY: 0

            onContentHeightChanged: contentY = originY + Math.min(keptY, Math.max(0, contentHeight - height))

            MarkdownAnswerView {
                id: answer

                width: body.width - 10
                markdown: root.model.answer
                streaming: root.model.isLive
                color: Qt.rgba(1, 1, 1, 0.9)
                codeBackground: Qt.rgba(1, 1, 1, 0.12)
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "overlayCardScrollBar"
                policy: ScrollBar.AlwaysOn
                contentItem: Rectangle {
                    implicitWidth: 3
                    radius: 1.5
                    color: Qt.rgba(1, 1, 1, 0.45)
                }
            }
        }

        Text {
            objectName: "overlayCardWaiting"
            anchors.centerIn: body
            visible: !body.visible
            text: "等待面试答案…"
            color: Qt.rgba(1, 1, 1, 0.6)
            font: root.cardFont(15, Font.Normal)
        }

        Text {
            id: footer

            objectName: "overlayCardFooter"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 12 }
            horizontalAlignment: Text.AlignHCenter
            text: "Ctrl+Alt+Super   ←→ 切题    ↑↓ 滚动    =− 缩放"
            color: Qt.rgba(1, 1, 1, 0.45)
            font: root.cardFont(12, Font.Normal)
        }
    }
}
