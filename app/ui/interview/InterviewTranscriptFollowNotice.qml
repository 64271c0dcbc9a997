import QtQuick
import QtQuick.Templates as T
import Vantoro

// Floats over the transcript while new speech arrived below where the user reads.
T.AbstractButton {
    id: root

    objectName: "transcriptFollowTailNotice"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    text: "有新对话"
    Accessible.name: text

    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                radius: 13
                color: Theme.ink

                AppIcon {
                    anchors.centerIn: parent
                    name: "arrow_downward"
                    size: 16
                    color: "white"
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: 6
                text: root.text
                font: Theme.scaled.font(14, Font.DemiBold)
                color: Theme.ink
                textFormat: Text.PlainText
            }
        }
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        border.color: Theme.line

        SoftShadow {
            z: -1
            anchors.fill: parent
            cornerRadius: parent.radius
            blur: 12
            offsetY: 3
            color: Qt.rgba(0, 0, 0, 0.14)
        }

        FocusRing {
            shown: root.visualFocus
            controlRadius: parent.radius
        }
    }
}
