import QtQuick
import QtQuick.Templates as T
import Vantoro

// The app's slider: a thin track, filled in the accent colour up to a white thumb that shows a
// soft halo while held and the focus ring while the keyboard is on it.
T.Slider {
    id: control

    readonly property real thumbRadius: 8

    snapMode: T.Slider.SnapAlways
    leftPadding: 8
    rightPadding: 8
    implicitWidth: 200
    implicitHeight: 32

    background: Item {
        x: control.leftPadding + control.thumbRadius
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth - 2 * control.thumbRadius
        height: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Theme.line
        }

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Item {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 2 * control.thumbRadius
        height: width

        Rectangle {
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            visible: control.pressed
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.1)
        }

        Rectangle {
            y: 1
            width: parent.width
            height: parent.height
            radius: control.thumbRadius
            color: Qt.rgba(0, 0, 0, 0.18)
        }

        Rectangle {
            width: parent.width
            height: parent.height
            radius: control.thumbRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.line

            FocusRing {
                shown: control.visualFocus
                controlRadius: control.thumbRadius
            }
        }
    }
}
