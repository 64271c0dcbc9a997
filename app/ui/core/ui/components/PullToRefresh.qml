import QtQuick
import Vantoro

// A spinner that follows a pull past the top of a scrolling body and asks for a refresh when
// the pull is let go far enough down. The body keeps any length: a Flickable shorter than its
// height can still be pulled, so an empty list refreshes too.
Item {
    id: root

    required property Flickable target
    property bool refreshing: false
    readonly property real threshold: 64
    readonly property real pull: Math.max(0, -target.verticalOvershoot)
    readonly property bool armed: pull >= threshold

    signal refreshRequested

    objectName: "pullToRefresh"
    parent: target
    z: 1
    width: 36
    height: 36
    x: (target.width - width) / 2
    y: refreshing ? 12 : Math.min(pull, threshold) / 2 - 6
    visible: refreshing || pull > 0
    opacity: refreshing ? 1 : Math.min(1, pull / threshold)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surface
        border.width: 1
        border.color: Theme.line
    }

    Spinner {
        objectName: "pullToRefreshSpinner"
        anchors.centerIn: parent
        width: 18
        height: 18
        color: Theme.accent
        rotation: root.refreshing ? 0 : root.pull * 3
    }

    Connections {
        target: root.target

        function onDragEnded() {
            if (root.armed && !root.refreshing)
                root.refreshRequested();
        }
    }
}
