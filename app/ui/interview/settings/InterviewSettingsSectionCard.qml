import QtQuick
import QtQuick.Layouts
import Vantoro

// A titled card of setting rows; the rows are its children.
ColumnLayout {
    property string title
    default property alias rows: rowsColumn.data

    Layout.fillWidth: true
    spacing: 8

    AppText {
        textStyle: AppTextStyle.TitleSmall
        color: Theme.mutedText
        text: parent.title
    }

    AppCard {
        Layout.fillWidth: true
        radius: 16
        padding: 16

        ColumnLayout {
            id: rowsColumn

            width: parent.width
            spacing: 12
        }
    }
}
