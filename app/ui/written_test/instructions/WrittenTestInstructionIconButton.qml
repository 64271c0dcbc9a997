import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// A round icon button of an instruction row, named by its tooltip.
T.AbstractButton {
    id: root

    property string iconName
    property color iconColor: Theme.mutedText
    property string tooltip

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.name: tooltip
    ToolTip.visible: hovered
    ToolTip.text: tooltip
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
