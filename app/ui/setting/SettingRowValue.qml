import QtQuick
import Vantoro

// A row's current value and the chevron after it.
Row {
    property alias text: value.text

    spacing: 8

    Text {
        id: value

        objectName: "settingRowValue"
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.scaled.font(14)
        color: Theme.hint
        textFormat: Text.PlainText
    }

    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_forward_ios"
        size: 13
        color: Theme.hint
    }
}
