import QtQuick
import QtQuick.Templates as T
import Vantoro

// A framed white surface; prominent cards pass radius 16 and the strong line.
T.Pane {
    property real radius: 8
    property color fillColor: Theme.surface
    property color borderColor: Theme.line

    padding: 16
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: parent.radius
        color: parent.fillColor
        border.width: 1
        border.color: parent.borderColor
    }
}
