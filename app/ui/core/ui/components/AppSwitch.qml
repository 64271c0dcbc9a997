import QtQuick
import QtQuick.Templates as T
import Vantoro

// The on/off switch in the app's colours, with the keyboard focus ring.
T.Switch {
    id: control

    implicitWidth: 40
    implicitHeight: 24
    padding: 0

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 24
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.strongLine
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            width: 18
            height: 18
            radius: 9
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: Theme.surface

            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }

        FocusRing {
            shown: control.visualFocus
            controlRadius: parent.radius
        }
    }
}
