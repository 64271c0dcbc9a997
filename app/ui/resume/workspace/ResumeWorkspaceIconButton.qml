import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// An icon action of the resume screens' bars; while `busy` a small spinner takes the icon's
// place and the action is off.
T.AbstractButton {
    id: root

    property string iconName
    property string accessibleName
    property string toolTipText: accessibleName
    property bool busy: false
    property bool round: true

    implicitWidth: 40
    implicitHeight: 40
    enabled: !busy
    focusPolicy: Qt.StrongFocus
    opacity: enabled || busy ? 1 : 0.45
    Accessible.name: accessibleName
    ToolTip.visible: hovered && toolTipText !== ""
    ToolTip.text: toolTipText
    ToolTip.delay: 500

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            visible: !root.busy
            name: root.iconName
            color: Theme.ink
        }

        Spinner {
            objectName: "resumeWorkspaceIconSpinner"
            anchors.centerIn: parent
            visible: root.busy
            color: Theme.ink
        }
    }

    background: FlatButtonBackground {
        host: root
        radius: root.round ? width / 2 : 8
    }
}
