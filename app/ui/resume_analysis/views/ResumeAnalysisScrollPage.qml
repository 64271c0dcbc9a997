import QtQuick
import QtQuick.Controls
import Vantoro

// One state of the analysis tab in a scrolling column at most `maximumWidth` wide, centred at
// the top with 48 pixels below; each state has its own, so a change of state starts at the top.
Flickable {
    id: root

    property real maximumWidth: 760
    default property alias content: box.data
    readonly property real columnWidth: box.width

    objectName: "resumeAnalysisScroll"
    contentWidth: width
    contentHeight: box.implicitHeight + box.y + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}

    Column {
        id: box

        x: (root.width - width) / 2
        y: 24
        width: Math.min(root.maximumWidth, root.width - 32)
        spacing: 16
    }
}
