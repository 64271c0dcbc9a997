import QtQuick

// Esc, Alt+Left and Backspace go back wherever a back arrow shows; the page turns them on
// with its arrow. An editable text field keeps its Backspace, and an open dialog its Esc.
Shortcut {
    sequences: ["Esc", "Alt+Left", "Backspace"]
}
