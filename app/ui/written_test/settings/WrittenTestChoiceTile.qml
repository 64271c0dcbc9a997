import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One choice of a card: the chosen one has an accented border and fill and a check mark,
// the others an empty circle or nothing.
T.AbstractButton {
    id: root

    property bool chosen: false
    // Whether an empty circle marks the choices not taken.
    property bool showsCircle: true

    implicitHeight: Math.max(48, row.implicitHeight + 24)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: chosen

    background: Rectangle {
        radius: 12
        color: root.chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08) : Theme.surface
        border.width: root.chosen ? 2 : 1
        border.color: root.chosen ? Theme.accent : Theme.strongLine

        FocusRing {
            shown: root.visualFocus
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        AppIcon {
            objectName: "writtenTestChoiceMark"
            visible: root.chosen || root.showsCircle
            name: root.chosen ? "check_circle" : "radio_button_unchecked"
            size: 18
            color: root.chosen ? Theme.accent : Theme.hint
        }

        Text {
            objectName: "writtenTestChoiceLabel"
            Layout.maximumWidth: root.availableWidth - 26
            text: root.text
            font: Theme.scaled.font(15, root.chosen ? Font.Bold : Font.Medium)
            color: root.chosen ? Theme.accent : Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }

        Item {
            Layout.fillWidth: true
        }
    }
}
