import QtQuick
import QtQuick.Layouts
import Vantoro

// An icon tile beside a bold title and a text.
RowLayout {
    id: root

    required property var block

    spacing: 12

    IconTile {
        Layout.alignment: Qt.AlignTop
        iconName: root.block.icon
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        AppText {
            Layout.fillWidth: true
            text: root.block.title
            font: Theme.scaled.font(15, Font.Bold)
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            text: root.block.text
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }
}
