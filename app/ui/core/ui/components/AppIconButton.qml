import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// A round icon button named by its tooltip; busy, it shows a spinner and takes no taps.
T.AbstractButton {
    id: root

    property string iconName
    property color iconColor: Theme.mutedText
    property string toolTip
    property bool busy: false

    implicitWidth: 40
    implicitHeight: 40
    enabled: !busy
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: toolTip
    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 500

    contentItem: Item {
        Spinner {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: root.busy
            color: root.iconColor
        }

        AppIcon {
            anchors.centerIn: parent
            visible: !root.busy
            name: root.iconName
            size: 20
            color: root.enabled ? root.iconColor : Theme.hint
        }
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
