import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// A compact page's scrolling body: its items in one column at most 720 wide, 16 from the
// window's edges.
Flickable {
    id: root

    default property alias content: column.data
    readonly property real columnWidth: column.width

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column

        x: (root.width - width) / 2
        y: 16
        width: Math.min(root.width - 32, 720)
        spacing: 16
    }
}
