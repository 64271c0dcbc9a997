import QtQuick
import QtQuick.Layouts
import Vantoro

// The title block at the top of wide pages. The subtitle runs under the actions too, so a row of
// several actions never squeezes it.
ColumnLayout {
    id: root

    property string title
    property string subtitle
    // A row of actions after the title.
    default property alias trailing: trailingRow.data

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 24

        Text {
            objectName: "screenHeaderTitle"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.title
            font: Theme.scaled.font(24, Font.Bold)
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }

        Row {
            id: trailingRow

            Layout.alignment: Qt.AlignVCenter
            visible: children.length > 0
            spacing: 8
        }
    }

    Text {
        objectName: "screenHeaderSubtitle"
        Layout.fillWidth: true
        visible: root.subtitle.length > 0
        text: root.subtitle
        font: Theme.scaled.font(14)
        color: Theme.mutedText
        lineHeight: 1.4
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
