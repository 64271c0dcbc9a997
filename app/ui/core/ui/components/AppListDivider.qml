import QtQuick
import Vantoro

// A hairline under the texts of list rows, clear of their icon tiles.
Item {
    implicitHeight: 1

    Rectangle {
        x: 56
        width: parent.width - x
        height: 1
        color: Theme.line
    }
}
