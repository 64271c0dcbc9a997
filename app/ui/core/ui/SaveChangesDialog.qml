import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before an editor drops unsaved edits: closes with true for "Discard", false for
// "Cancel", and without an answer from the close button or a tap outside. An editor whose
// model has `offersSave` set gets "Save" in place of "Cancel", which closes with "save".
AdaptiveAppDialog {
    id: root

    // Dialogs are handed their caller's model; only its `offersSave` is read, when it has one.
    property QtObject viewModel
    readonly property bool offersSave: viewModel !== null && viewModel.offersSave === true

    objectName: "saveChangesDialog"
    //% "Save changes"
    title: qsTrId("core_save_changes_title")
    iconName: "edit"
    maximumWidth: 460
    showCloseButton: true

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
            visible: !root.offersSave
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "saveChangesDiscard"
            //% "Discard"
            text: qsTrId("core_discard")
            variant: root.offersSave ? AppButtonVariant.Secondary : AppButtonVariant.Danger
            dense: true
            onClicked: root.closeWith(true)
        },
        AppButton {
            objectName: "saveChangesSave"
            visible: root.offersSave
            text: qsTrId("core_save")
            dense: true
            onClicked: root.closeWith("save")
        }
    ]
}
