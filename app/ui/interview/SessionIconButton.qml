import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// A round icon button of the running interview's bars and floating actions.
T.AbstractButton {
    id: root

    property string iconName
    property color iconColor: Theme.ink
    property string accessibleName

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    Accessible.name: accessibleName
    ToolTip.visible: hovered && accessibleName !== ""
    ToolTip.text: accessibleName
    ToolTip.delay: 500

    contentItem: AppIcon {
        name: root.iconName
        size: 24
        color: root.iconColor
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
