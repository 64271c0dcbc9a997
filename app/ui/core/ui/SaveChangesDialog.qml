import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before an editor drops unsaved edits: closes with true for "Discard", false for
// "Cancel", and without an answer when tapped outside. It has no button that saves.
AdaptiveAppDialog {
    id: root

    // Dialogs are handed their caller's model; this question needs nothing of it.
    property QtObject viewModel

    objectName: "saveChangesDialog"
    //% "Save changes"
    title: qsTrId("core_save_changes_title")
    iconName: "edit"
    maximumWidth: 460
    showCloseButton: false

    AppText {
        Layout.preferredWidth: 320
        Layout.fillWidth: true
        //% "You have unsaved changes, do you want to save?"
        text: qsTrId("core_save_changes_message")
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "saveChangesCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "saveChangesDiscard"
            //% "Discard"
            text: qsTrId("core_discard")
            variant: AppButtonVariant.Danger
            dense: true
            onClicked: root.closeWith(true)
        }
    ]
}
