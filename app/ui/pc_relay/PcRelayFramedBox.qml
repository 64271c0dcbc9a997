import QtQuick
import QtQuick.Layouts
import Vantoro

// A framed box in one of the badge tones, with an optional icon, title and text, and whatever
// else is put in it below them.
Rectangle {
    id: root

    property int tone: AppBadgeTone.Neutral
    property string iconName
    property string title
    property string text
    default property alias content: extra.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    radius: Theme.radiusMd
    color: Theme.badgeFill(root.tone)
    border.color: Qt.darker(Theme.badgeFill(root.tone), 1.15)

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        RowLayout {
            visible: root.title.length > 0
            spacing: 8

            AppIcon {
                visible: root.iconName.length > 0
                name: root.iconName
                color: Theme.badgeContent(root.tone)
            }

            AppText {
                objectName: "pc-relay-box-title"
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(15, Font.Bold)
                color: Theme.ink
                wrapMode: Text.Wrap
            }
        }

        AppText {
            Layout.fillWidth: true
            visible: root.text.length > 0
            text: root.text
            color: root.title.length > 0 ? Theme.mutedText : Theme.ink
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            id: extra

            Layout.fillWidth: true
            spacing: 8
        }
    }
}
