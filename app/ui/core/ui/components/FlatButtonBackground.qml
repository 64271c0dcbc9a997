import QtQuick
import QtQuick.Templates as T
import Vantoro

// The background of a flat button (`host`): a tint of `color` while it is pressed or hovered,
// and the focus ring while the keyboard is on it.
Item {
    required property T.AbstractButton host
    property color color: Theme.ink
    property real radius: 8
    property real restingOpacity: 0
    property real hoveredOpacity: 0.04
    property real pressedOpacity: 0.08

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: parent.color
        opacity: host.down ? parent.pressedOpacity : host.hovered ? parent.hoveredOpacity : parent.restingOpacity
    }

    FocusRing {
        shown: host.visualFocus
        controlRadius: parent.radius
    }
}
