import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The pencil that opens a section's editor.
T.AbstractButton {
    id: root

    implicitWidth: 32
    implicitHeight: 32
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 500

    contentItem: AppIcon {
        name: "edit"
        size: 18
        color: Theme.mutedText
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
