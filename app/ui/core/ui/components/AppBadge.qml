import QtQuick
import Vantoro

// A small pill label for statuses.
Rectangle {
    id: root

    property string text
    property int tone: AppBadgeTone.Neutral
    property string iconName
    readonly property bool live: tone === AppBadgeTone.Live
    readonly property color contentColor: Theme.badgeContent(tone)

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Theme.badgeFill(tone)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: root.live ? 6 : 4

        Rectangle {
            objectName: "appBadgeLiveDot"
            visible: root.live
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: Theme.live
        }

        AppIcon {
            objectName: "appBadgeIcon"
            visible: !root.live && root.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 12
            color: root.contentColor
        }

        Text {
            objectName: "appBadgeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.scaled.font(12, Font.Medium)
            color: root.contentColor
            textFormat: Text.PlainText
        }
    }
}
