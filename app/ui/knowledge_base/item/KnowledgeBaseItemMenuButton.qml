import QtQuick
import QtQuick.Controls
import Vantoro

// The dots at the end of a knowledge item row: a menu whose one entry deletes the item.
AppIconButton {
    id: root

    signal deleteRequested()

    // Opened from the keyboard, the menu starts on its entry and gives the keyboard back where
    // it was once it closes.
    function openMenu() {
        focusReturn.remember();
        menu.open();
        menu.currentIndex = 0;
    }

    objectName: "knowledgeBaseItemMenu"
    iconName: "more_vert"
    //% "More"
    toolTip: qsTrId("knowledge_base_more")
    onClicked: menu.open()

    Menu {
        id: menu

        y: root.height
        onClosed: focusReturn.restore()

        DangerMenuItem {
            objectName: "knowledgeBaseItemDelete"
            //% "Delete"
            text: qsTrId("knowledge_base_delete")
            onTriggered: root.deleteRequested()
        }
    }

    PopupFocusReturn {
        id: focusReturn

        popup: menu
    }
}
