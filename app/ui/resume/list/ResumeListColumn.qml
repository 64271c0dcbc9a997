import QtQuick
import QtQuick.Layouts
import Vantoro

// A slice of the narrow list: its width held to the medium layout's measure and centred,
// with the page's side insets.
Item {
    id: root

    property real maximumWidth: Infinity
    default property alias content: column.data

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.maximumWidth) - 32
        spacing: 0
    }
}
