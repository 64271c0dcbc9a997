import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// A round icon button named by its tooltip.
T.AbstractButton {
    id: root

    property string iconName
    property color iconColor: Theme.mutedText
    property string toolTip

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: toolTip
    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 500

    contentItem: AppIcon {
        name: root.iconName
        size: 20
        color: root.iconColor
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
