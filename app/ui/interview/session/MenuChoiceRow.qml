import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A choice of the session's settings sheet, marked with a round check when selected.
T.AbstractButton {
    id: root

    property bool selected: false

    implicitHeight: Math.max(44, content.implicitHeight + 12)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.name: text

    background: FlatButtonBackground {
        host: root
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        AppIcon {
            Layout.leftMargin: 4
            name: root.selected ? "check_circle" : "radio_button_unchecked"
            color: root.selected ? Theme.accent : Theme.hint
        }
        Text {
            Layout.fillWidth: true
            text: root.text
            font: Theme.scaled.font(15, root.selected ? Font.DemiBold : Font.Normal)
            color: root.selected ? Theme.accent : Theme.ink
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
