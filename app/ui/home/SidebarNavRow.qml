import QtQuick
import QtQuick.Templates as T
import Vantoro

// One entry of the sidebar; a page of the web site carries an arrow after its label.
T.AbstractButton {
    id: root

    // A map with "name", "icon", "selectedIcon", "labelId" and "external".
    required property var entry
    required property bool selected

    objectName: "sidebarItem_" + entry.name
    // A label longer than the row takes a second line rather than losing its end. Counted in
    // lines of the label's font, so a label that mixes scripts is no taller than the others.
    implicitHeight: Math.max(40, (label.implicitWidth > label.width ? 2 : 1) * metrics.height + 16)
    hoverEnabled: true
    Accessible.name: label.text

    background: FlatButtonBackground {
        host: root
        restingOpacity: root.selected ? 0.06 : 0
        hoveredOpacity: root.selected ? 0.06 : 0.04
        pressedOpacity: root.selected ? 0.06 : 0.08
    }

    FontMetrics {
        id: metrics

        font: label.font
    }

    contentItem: Item {
        Rectangle {
            objectName: "sidebarItemMarker"
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 18
            radius: 1.5
            color: root.selected ? Theme.accent : "transparent"
        }

        AppIcon {
            id: icon

            x: 13
            anchors.verticalCenter: parent.verticalCenter
            name: root.selected ? root.entry.selectedIcon : root.entry.icon
            size: 20
            color: root.selected ? Theme.ink : Theme.mutedText
        }

        Text {
            id: label

            objectName: "sidebarItemLabel"
            x: icon.x + icon.width + 12
            anchors.verticalCenter: parent.verticalCenter
            // Room for the arrow after the label of a web page.
            width: parent.width - x - (root.entry.external ? 22 : 8)
            text: qsTrId(root.entry.labelId)
            font: Theme.scaled.font(15, root.selected ? Font.DemiBold : Font.Normal)
            color: root.selected ? Theme.ink : Theme.mutedText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            textFormat: Text.PlainText
        }

        AppIcon {
            objectName: "sidebarItemExternalMark"
            visible: root.entry.external
            x: label.x + label.contentWidth + 4
            anchors.verticalCenter: parent.verticalCenter
            name: "north_east"
            size: 14
            color: Theme.hint
        }
    }
}
