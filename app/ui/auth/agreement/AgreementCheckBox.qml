import QtQuick
import QtQuick.Templates as T
import Vantoro

// The small square box of the consent line. Its state is the host's: a tap only reports
// the value the host should take.
T.AbstractButton {
    id: root

    // The consent is missing: the border turns red.
    property bool error: false

    signal checkRequested(bool checked)

    implicitWidth: 18
    implicitHeight: 18
    padding: 0
    checkable: false
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
    onClicked: checkRequested(!checked)

    contentItem: AppIcon {
        name: "check"
        size: 14
        color: Theme.surface
        visible: root.checked
    }

    background: Rectangle {
        radius: 4
        color: root.checked ? Theme.ink : Theme.surface
        border.width: root.checked && !root.error ? 0 : 1.5
        border.color: root.error ? Theme.danger : Theme.strongLine

        FocusRing {
            shown: root.visualFocus
            controlRadius: 4
        }
    }
}
