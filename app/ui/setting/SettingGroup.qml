import QtQuick
import QtQuick.Layouts
import Vantoro

// A heading over a card of rows. Rows are placed with a divider between neighbours.
ColumnLayout {
    id: root

    property string heading
    default property alias rows: column.data

    spacing: 8

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        visible: root.heading.length > 0
        text: root.heading
        font: Theme.scaled.font(13, Font.Medium)
        color: Theme.mutedText
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    AppCard {
        Layout.fillWidth: true
        radius: 12
        padding: 4
        leftPadding: 12
        rightPadding: 12

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0
        }
    }
}
