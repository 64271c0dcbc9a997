import QtQuick
import QtQuick.Layouts
import Vantoro

// A row's current value and the chevron after it; a value wider than the room it is given
// loses its end.
RowLayout {
    property alias text: value.text

    spacing: 8

    Text {
        id: value

        objectName: "settingRowValue"
        Layout.fillWidth: true
        font: Theme.scaled.font(14)
        color: Theme.hint
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }

    AppIcon {
        name: "arrow_forward_ios"
        size: 13
        color: Theme.hint
    }
}
