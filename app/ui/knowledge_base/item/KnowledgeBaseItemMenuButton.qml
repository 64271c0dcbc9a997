import QtQuick
import QtQuick.Controls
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

        DangerMenuItem {
            objectName: "knowledgeBaseItemDelete"
            //% "Delete"
            text: qsTrId("knowledge_base_delete")
            onTriggered: root.deleteRequested()
        }
    }
}
