import QtQuick
import Vantoro

// A thin bar with the amount done, or, while the amount is unknown, a short segment running
// along it.
Rectangle {
    id: track

    property real value: 0
    property bool indeterminate: false
    property color fillColor: Theme.accent

    implicitHeight: 4
    radius: height / 2
    color: Theme.line
    clip: true
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        visible: !track.indeterminate
        width: track.width * Math.max(0, Math.min(1, track.value))
        height: track.height
        radius: track.radius
        color: track.fillColor
    }

    Rectangle {
        id: runner

        visible: track.indeterminate
        width: track.width * 0.3
        height: track.height
        radius: track.radius
        color: track.fillColor

        NumberAnimation on x {
            running: runner.visible
            from: -runner.width
            to: track.width
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
