import QtQuick

// The keys that act on the whole window wherever the focus is: Ctrl+Q quits the program and
// Ctrl+W closes the window.
Item {
    id: root

    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }

    Shortcut {
        objectName: "closeWindowShortcut"
        sequence: "Ctrl+W"
        onActivated: root.Window.window.close()
    }
}
