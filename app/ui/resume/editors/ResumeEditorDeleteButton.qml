import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The small tile that deletes at once, without asking.
T.AbstractButton {
    id: root

    implicitWidth: 36
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus
    //% "Delete"
    Accessible.name: qsTrId("resume_editor_delete")
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 500

    contentItem: AppIcon {
        name: "delete_outline"
        size: 20
        color: Theme.danger
    }

    background: Rectangle {
        radius: 8
        color: Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, root.down ? 0.16 : root.hovered ? 0.12 : 0.08)

        FocusRing {
            shown: root.visualFocus
        }
    }
}
