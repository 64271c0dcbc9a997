import QtQuick
import Vantoro

// An icon and a one-line text on a light pill, at most `maximumWidth` wide.
Rectangle {
    id: root

    property string iconName
    property string text
    property real maximumWidth: 260

    implicitWidth: Math.min(row.implicitWidth + 16, maximumWidth)
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Theme.tileFill
    border.width: 1
    border.color: Theme.line

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        x: 8
        width: root.width - 16
        spacing: 4

        AppIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName.length > 0
            name: root.iconName
            size: 14
            color: Theme.mutedText
        }

        Text {
            objectName: "resumeChipText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - (icon.visible ? icon.width + row.spacing : 0))
            text: root.text
            font: Theme.scaled.font(12)
            color: Theme.mutedText
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
