import QtQuick
import QtQuick.Templates as T
import Vantoro

// The vertical scroll bar of scrolled content. It stays drawn while there is more to see, so
// a page that scrolls says so to mouse users, and widens under the pointer. A control that the
// keyboard moves to out of sight is scrolled into view.
T.ScrollBar {
    id: root

    readonly property bool wide: hovered || pressed
    // Attached to a flickable, the bar is its child.
    readonly property Flickable flickable: parent instanceof Flickable ? parent : null

    function reveal(item) {
        if (!item || !flickable || (item.focusReason !== Qt.TabFocusReason && item.focusReason !== Qt.BacktabFocusReason))
            return;
        let ancestor = item.parent;
        while (ancestor && ancestor !== flickable.contentItem)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const margin = 8;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin;
        const bottom = top + item.height + 2 * margin;
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top);
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.max(0, Math.min(bottom, flickable.contentHeight) - flickable.height);
    }

    objectName: "appScrollBar"
    orientation: Qt.Vertical
    policy: T.ScrollBar.AlwaysOn
    visible: size < 1.0
    minimumSize: 0.08
    hoverEnabled: true
    padding: 2
    implicitWidth: 12
    implicitHeight: 48

    Window.onActiveFocusItemChanged: root.reveal(Window.activeFocusItem)

    contentItem: Rectangle {
        implicitWidth: root.wide ? 8 : 4
        x: root.width - width - root.rightPadding
        radius: width / 2
        color: root.pressed ? Theme.mutedText : Theme.hint
        opacity: root.wide ? 0.7 : 0.45
    }
}
