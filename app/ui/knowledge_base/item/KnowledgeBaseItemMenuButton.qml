import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The dots at the end of a knowledge item row: a menu whose one entry deletes the item.
AppIconButton {
    id: root

    signal deleteRequested()

    objectName: "knowledgeBaseItemMenu"
    iconName: "more_vert"
    //% "More"
    toolTip: qsTrId("knowledge_base_more")
    onClicked: menu.open()

    Menu {
        id: menu

        y: root.height

        MenuItem {
            id: deleteEntry

            objectName: "knowledgeBaseItemDelete"
            //% "Delete"
            text: qsTrId("knowledge_base_delete")
            onTriggered: root.deleteRequested()

            contentItem: RowLayout {
                spacing: 10

                AppIcon {
                    name: "delete_outline"
                    size: 18
                    color: Theme.danger
                }

                AppText {
                    Layout.fillWidth: true
                    text: deleteEntry.text
                    color: Theme.danger
                }
            }
        }
    }
}
