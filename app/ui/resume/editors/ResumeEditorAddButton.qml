import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The floating button that appends an item; the page places it at its bottom right.
T.AbstractButton {
    id: root

    implicitWidth: 56
    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    //% "Add"
    Accessible.name: qsTrId("resume_editor_add")
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 500

    contentItem: AppIcon {
        name: "add"
        size: 28
        color: "white"
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: 16
            blur: 16
            offsetY: 6
            color: Qt.rgba(0, 0, 0, 0.18)
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: root.down ? Qt.darker(Theme.ink, 1.2) : Theme.ink
        }

        FocusRing {
            shown: root.visualFocus
            controlRadius: 16
        }
    }
}
