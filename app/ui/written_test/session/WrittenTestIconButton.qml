import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// A round icon button of the session's app bar; busy, it shows a spinner and takes no taps.
T.AbstractButton {
    id: root

    property string iconName
    property color iconColor: Theme.ink
    property bool busy: false
    property string label

    implicitWidth: 40
    implicitHeight: 40
    enabled: !busy
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    ToolTip.visible: hovered && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 500

    contentItem: Item {
        Spinner {
            objectName: "writtenTestIconButtonSpinner"
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: root.busy
            color: Theme.ink
        }

        AppIcon {
            anchors.centerIn: parent
            visible: !root.busy
            name: root.iconName
            size: 22
            color: root.iconColor
        }
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
