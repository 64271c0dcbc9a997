import QtQuick
import QtQuick.Templates as T
import Vantoro

// The narrow layout's title: a dot for the connection, which question shows, and an arrow to
// the in-session settings.
T.AbstractButton {
    id: root

    property bool connected: false
    property real maximumWidth: Infinity
    // Everything but the text: the padding, the dot, the arrow and the gaps between them.
    readonly property real chromeWidth: 2 * 12 + 10 + 20 + 2 * 6

    objectName: "compactStatusPill"
    implicitWidth: Math.min(maximumWidth, chromeWidth + label.implicitWidth)
    implicitHeight: 36
    leftPadding: 12
    rightPadding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    contentItem: Item {
        Rectangle {
            id: dot

            objectName: "compactStatusDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: root.connected ? Theme.live : Theme.danger
        }
        Text {
            id: label

            objectName: "compactStatusText"
            anchors.left: dot.right
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - root.chromeWidth
            text: root.text
            font: Theme.scaled.font(15, Font.DemiBold)
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        AppIcon {
            anchors.left: label.right
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_drop_down"
            size: 20
            color: Theme.mutedText
        }
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.tileFill
        border.color: Theme.line

        FocusRing {
            shown: root.visualFocus
            controlRadius: parent.radius
        }
    }
}
