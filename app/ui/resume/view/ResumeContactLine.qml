import QtQuick
import QtQuick.Layouts
import Vantoro

// One contact detail with its icon, left out when empty.
RowLayout {
    id: root

    property string iconName
    property string text

    Layout.fillWidth: true
    visible: text.length > 0
    spacing: 8

    AppIcon {
        Layout.alignment: Qt.AlignTop
        name: root.iconName
        size: 16
        color: Theme.mutedText
    }

    Text {
        objectName: "resumeContactText"
        Layout.fillWidth: true
        text: root.text
        font: Theme.scaled.font(14)
        color: Theme.ink
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
