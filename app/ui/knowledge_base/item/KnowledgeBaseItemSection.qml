import QtQuick
import QtQuick.Layouts
import Vantoro

// One text of a knowledge item as read: its heading over the text, which can be selected.
ColumnLayout {
    id: root

    property string title
    property string text

    spacing: 8

    AppText {
        Layout.fillWidth: true
        text: root.title
        font: Theme.scaled.font(15, Font.DemiBold)
    }

    TextEdit {
        objectName: "knowledgeBaseItemSectionText"
        Layout.fillWidth: true
        text: root.text
        readOnly: true
        selectByMouse: true
        activeFocusOnPress: false
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font: Theme.scaled.font(16)
        color: Theme.ink
    }
}
