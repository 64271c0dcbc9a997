import QtQuick
import QtQuick.Layouts
import Vantoro

// The head of a wide session panel: its icon on a tile, its title and a line under it.
RowLayout {
    id: root

    property string iconName
    property string title
    property string subtitle

    spacing: 12

    IconTile {
        implicitWidth: 36
        implicitHeight: 36
        iconName: root.iconName
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        AppText {
            objectName: "panelTitle"
            Layout.fillWidth: true
            text: root.title
            font: Theme.scaled.font(16, Font.Bold)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            objectName: "panelSubtitle"
            Layout.fillWidth: true
            text: root.subtitle
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
