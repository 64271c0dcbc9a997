import QtQuick
import Vantoro

// A hairline across the home column, with room above and below.
Item {
    implicitHeight: 33

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Theme.line
    }
}
