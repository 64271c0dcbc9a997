import QtQuick
import Vantoro

// An icon and a one-line text on a light pill, at most `maximumWidth` wide.
Rectangle {
    id: root

    property string iconName
    property string text
    property real maximumWidth: 260
    readonly property real iconSpace: icon.visible ? icon.width + 4 : 0

    implicitWidth: Math.min(label.implicitWidth + iconSpace + 16, maximumWidth)
    implicitHeight: Math.max(label.implicitHeight, icon.height) + 8
    width: implicitWidth
    radius: height / 2
    color: Theme.tileFill
    border.width: 1
    border.color: Theme.line

    AppIcon {
        id: icon

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.iconName.length > 0
        name: root.iconName
        size: 14
        color: Theme.mutedText
    }

    Text {
        id: label

        objectName: "resumeChipText"
        x: 8 + root.iconSpace
        width: root.width - x - 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Theme.scaled.font(12)
        color: Theme.mutedText
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
}
