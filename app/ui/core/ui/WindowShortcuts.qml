import QtQuick

// The keys that act on the whole window wherever the focus is, open dialogs and panels
// included: Ctrl+Q quits the program and Ctrl+W closes the window. A window shortcut would be
// blocked by any modal popup, so these listen application-wide and act only for the active window.
Item {
    id: root

    Shortcut {
        objectName: "quitShortcut"
        context: Qt.ApplicationShortcut
        enabled: root.Window.active
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }

    Shortcut {
        objectName: "closeWindowShortcut"
        context: Qt.ApplicationShortcut
        enabled: root.Window.active
        sequence: "Ctrl+W"
        onActivated: root.Window.window.close()
    }
}
