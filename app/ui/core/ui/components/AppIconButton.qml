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
    // What assistive technology reads when it says more than the tooltip.
    property string accessibleName: toolTip
    property bool busy: false
    // Square buttons sit in rows of square controls.
    property bool round: true
    // Set while what the button opened is shown, so the tip does not cover it.
    property bool suppressToolTip: false
    readonly property bool toolTipShown: hovered && !suppressToolTip && toolTip.length > 0

    implicitWidth: 40
    implicitHeight: 40
    enabled: !busy
    opacity: enabled || busy ? 1 : 0.45
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    ToolTip.visible: toolTipShown
    ToolTip.text: toolTip
    ToolTip.delay: 500

    contentItem: Item {
        Spinner {
            objectName: "appIconButtonSpinner"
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
            color: root.iconColor
        }
    }

    background: FlatButtonBackground {
        host: root
        radius: root.round ? width / 2 : 8
    }
}
