import QtQuick
import QtQuick.Templates as T
import Vantoro

// One of the workspace's two tabs: underlined and bold while selected.
T.AbstractButton {
    id: root

    property bool selected: false

    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: selected

    contentItem: Text {
        text: root.text
        font: Theme.scaled.font(15, root.selected ? Font.Bold : Font.Normal)
        color: root.selected ? Theme.ink : Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }

    background: FlatButtonBackground {
        host: root
        radius: 4

        Rectangle {
            objectName: "resumeWorkspaceTabUnderline"
            visible: root.selected
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2
            color: Theme.accent
        }
    }
}
