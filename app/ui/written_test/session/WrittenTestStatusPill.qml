import QtQuick
import QtQuick.Layouts
import Vantoro

// The session's title: a dot for the connection, the mode and where the pager stands, framed in
// the mode's colour.
Rectangle {
    id: root

    property bool connected: false
    property bool algorithm: false
    property string text
    readonly property color modeColor: algorithm ? Theme.accent : Theme.live

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(32, row.implicitHeight + 12)
    radius: height / 2
    color: Theme.surface
    border.width: 1
    border.color: Qt.rgba(modeColor.r, modeColor.g, modeColor.b, 0.6)

    SoftShadow {
        z: -1
        anchors.fill: parent
        cornerRadius: root.radius
        blur: 8
        offsetY: 2
        color: Qt.rgba(root.modeColor.r, root.modeColor.g, root.modeColor.b, 0.2)
    }

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 20)
        spacing: 8

        Rectangle {
            objectName: "written-test-status-dot"
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: root.connected ? Theme.live : Theme.danger
        }

        Text {
            objectName: "written-test-status"
            Layout.fillWidth: true
            text: root.text
            font: Theme.scaled.font(13, Font.DemiBold)
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
}
