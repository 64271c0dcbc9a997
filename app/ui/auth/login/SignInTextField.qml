import QtQuick
import Vantoro

// The kit's text field with the states of the sign-in entries: a red border for a wrong
// entry, and greyed text once the entry is settled.
AppTextField {
    id: root

    property bool error: false

    color: readOnly ? Theme.hint : Theme.ink

    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.width: root.activeFocus || root.error ? 2 : 1
        border.color: root.error ? Theme.danger : root.activeFocus ? Theme.ink : Theme.strongLine
    }
}
