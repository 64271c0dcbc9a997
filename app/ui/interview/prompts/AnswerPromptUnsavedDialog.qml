import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before an edited prompt is dropped: closes with true for "Discard", false for "Cancel".
AdaptiveAppDialog {
    id: root

    property QtObject viewModel: null

    objectName: "answerPromptUnsavedDialog"
    //% "Save changes"
    title: qsTrId("interview_prompt_unsaved_title")
    iconName: "help_outline"
    maximumWidth: 460
    scrollable: true

    AppText {
        Layout.fillWidth: true
        Layout.preferredWidth: 380
        wrapMode: Text.Wrap
        //% "You have unsaved changes, do you want to save?"
        text: qsTrId("interview_prompt_unsaved_message")
    }

    actions: [
        AppButton {
            objectName: "answerPromptKeepEditing"
            variant: AppButtonVariant.Text
            dense: true
            text: qsTrId("core_cancel")
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "answerPromptDiscard"
            variant: AppButtonVariant.Danger
            dense: true
            //% "Discard"
            text: qsTrId("interview_prompt_discard")
            onClicked: root.closeWith(true)
        }
    ]
}
