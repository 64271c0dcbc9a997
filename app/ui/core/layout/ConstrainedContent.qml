import QtQuick
import Vantoro

// Holds its content to `maximumWidth` (insets included) at the top centre of wide windows.
Item {
    id: root

    property real maximumWidth: 720
    property real leftInset: 28
    property real topInset: 24
    property real rightInset: 28
    property real bottomInset: 32
    default property alias content: box.data
    readonly property real contentWidth: box.width

    implicitWidth: box.implicitWidth + leftInset + rightInset
    implicitHeight: box.implicitHeight + topInset + bottomInset

    Item {
        id: box

        objectName: "constrainedContentBox"
        x: (root.width - width - root.leftInset - root.rightInset) / 2 + root.leftInset
        y: root.topInset
        width: Math.min(root.maximumWidth, root.width) - root.leftInset - root.rightInset
        height: root.height - root.topInset - root.bottomInset
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
