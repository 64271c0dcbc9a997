import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// A menu entry that destroys something: icon and text in the danger colour.
MenuItem {
    id: root

    property string iconName: "delete_outline"

    contentItem: RowLayout {
        spacing: 10

        AppIcon {
            name: root.iconName
            size: 16
            color: Theme.danger
        }

        AppText {
            objectName: "dangerMenuItemText"
            Layout.fillWidth: true
            text: root.text
            // The menu's own type, so the entry matches its neighbours.
            font: root.font
            color: Theme.danger
        }
    }
}
