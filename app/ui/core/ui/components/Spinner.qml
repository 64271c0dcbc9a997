import QtQuick

// An indeterminate progress ring: a faint track with a quarter arc running round it.
// Built from plain items so it draws on every renderer from the first frame.
Item {
    id: root

    property color color: "black"
    property real strokeWidth: 2

    implicitWidth: 16
    implicitHeight: 16

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: root.strokeWidth
        border.color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.25)
    }

    Item {
        id: arc

        anchors.fill: parent

        Item {
            width: parent.width / 2
            height: parent.height / 2
            x: parent.width / 2
            clip: true

            Rectangle {
                x: -parent.width
                width: arc.width
                height: arc.height
                radius: width / 2
                color: "transparent"
                border.width: root.strokeWidth
                border.color: root.color
            }
        }

        // Not an Animator: one that stopped could stay with the window's animator controller,
        // which then kept the window drawing frames with nothing to change.
        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
