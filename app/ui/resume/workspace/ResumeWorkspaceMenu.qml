import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A drop-down menu of the resume panel's header, opened under `anchorItem`; the keyboard
// goes back where it was once it closes.
T.Popup {
    id: root

    required property Item anchorItem
    default property alias entries: column.data

    function openBelow() {
        const below = anchorItem.mapToItem(T.Overlay.overlay, 0, anchorItem.height + 4);
        x = Math.max(8, Math.min(below.x, T.Overlay.overlay.width - width - 8));
        y = Math.max(8, Math.min(below.y, T.Overlay.overlay.height - height - 8));
        focusReturn.remember();
        open();
    }

    parent: T.Overlay.overlay
    // Modal, so the page's back keys wait while it is open.
    modal: true
    dim: false
    focus: true
    padding: 4
    implicitWidth: 320
    implicitHeight: Math.min(480, column.implicitHeight + topPadding + bottomPadding)
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    onClosed: focusReturn.restore()

    PopupFocusReturn {
        id: focusReturn

        popup: root
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: 8
            blur: 16
            offsetY: 6
        }

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.line
        }
    }

    contentItem: Flickable {
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0
        }
    }
}
