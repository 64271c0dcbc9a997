import QtQuick
import Vantoro

// The ring that shows which control the keyboard is on. Place it in the control's background
// with `shown: control.visualFocus`: focus from a tap or a click draws nothing.
Rectangle {
    property bool shown: false
    // The corner radius of the control it surrounds.
    property real controlRadius: 8
    readonly property real gap: 3

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -gap
    visible: shown
    radius: controlRadius + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
}
