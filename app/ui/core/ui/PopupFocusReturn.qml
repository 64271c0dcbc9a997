import QtQuick
import QtQuick.Templates as T

// Gives the keyboard focus back, the way it came, to the item that had it when a popup
// opened: call `remember()` as it is about to show and `restore()` once it closed.
QtObject {
    required property T.Popup popup
    property Item previous: null
    property int reason: Qt.OtherFocusReason

    function remember() {
        const window = popup.parent ? popup.parent.Window.window : null;
        previous = window ? window.activeFocusItem : null;
        // Controls know how the focus came to them; a ring shows again only for the keyboard.
        reason = previous && previous.focusReason !== undefined ? previous.focusReason : Qt.OtherFocusReason;
    }

    function restore() {
        if (previous)
            previous.forceActiveFocus(reason);
        previous = null;
    }
}
