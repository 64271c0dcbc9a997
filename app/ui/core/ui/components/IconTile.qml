import QtQuick
import Vantoro

// An icon on a square of its own colour at 10 % opacity.
Rectangle {
    property string iconName
    property color iconColor: Theme.accent
    property real iconSize: 20

    implicitWidth: 38
    implicitHeight: 38
    radius: 8
    color: Qt.rgba(iconColor.r, iconColor.g, iconColor.b, 0.1)

    AppIcon {
        anchors.centerIn: parent
        name: parent.iconName
        size: parent.iconSize
        color: parent.iconColor
    }
}
