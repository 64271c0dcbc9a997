import QtQuick
import QtQuick.Templates as T
import Vantoro

// The narrow layout's title: a dot for the connection, which question shows, and an arrow to
// the in-session settings.
T.AbstractButton {
    id: root

    property bool connected: false

    objectName: "compactStatusPill"
    implicitWidth: row.implicitWidth + 28
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 28)
            spacing: 8

            Rectangle {
                objectName: "compactStatusDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: root.connected ? Theme.live : Theme.danger
            }
            Text {
                objectName: "compactStatusText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 28 - 10 - 20 - 2 * row.spacing)
                text: root.text
                font: Theme.scaled.font(16, Font.DemiBold)
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_drop_down"
                size: 20
                color: Theme.mutedText
            }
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
