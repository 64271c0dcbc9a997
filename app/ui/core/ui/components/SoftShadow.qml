import QtQuick

// A blurred shadow behind a rounded panel, built from stacked translucent layers so it
// draws the same with and without shader support.
Item {
    id: root

    property real cornerRadius: 16
    property real blur: 28
    property real offsetY: 16
    property color color: Qt.rgba(0, 0, 0, 0.14)
    readonly property int layers: 12

    Repeater {
        model: root.layers

        Rectangle {
            readonly property real spread: root.blur * (index + 1) / root.layers - root.blur / 2

            x: -spread
            y: root.offsetY - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: Math.max(0, root.cornerRadius + spread)
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a * 2 / root.layers)
            opacity: 1 - index / root.layers
        }
    }
}
