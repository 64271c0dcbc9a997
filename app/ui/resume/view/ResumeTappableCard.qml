import QtQuick
import QtQuick.Templates as T
import Vantoro

// A card that opens an editor when tapped; it takes neither taps nor focus unless `tappable`.
T.AbstractButton {
    id: root

    property bool tappable: false
    default property alias content: holder.data

    padding: 16
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    enabled: tappable
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.Grouping

    // Holds one child, which takes the card's inner width.
    contentItem: Item {
        id: holder

        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }

    background: Rectangle {
        radius: 16
        color: root.down ? Theme.tileFill : Theme.surface
        border.width: 1
        border.color: root.hovered ? Theme.strongLine : Theme.line

        FocusRing {
            shown: root.visualFocus
            controlRadius: 16
        }
    }
}
