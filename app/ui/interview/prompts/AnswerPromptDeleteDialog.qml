import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before a prompt is deleted: closes with true for "Delete".
AdaptiveAppDialog {
    id: root

    property QtObject viewModel: null

    objectName: "answerPromptDeleteDialog"
    //% "Delete Instruction"
    title: qsTrId("interview_prompt_delete_title")
    iconName: "warning_amber"
    iconColor: Theme.danger
    maximumWidth: 480
    scrollable: true

    AppText {
        Layout.fillWidth: true
        Layout.preferredWidth: 400
        wrapMode: Text.Wrap
        //% "Are you sure you want to delete this instruction?"
        text: qsTrId("interview_prompt_delete_message")
    }

    actions: [
        AppButton {
            objectName: "answerPromptDeleteCancel"
            variant: AppButtonVariant.Text
            dense: true
            text: qsTrId("core_cancel")
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "answerPromptDeleteConfirm"
            variant: AppButtonVariant.Danger
            dense: true
            iconName: "delete_outline"
            text: qsTrId("interview_prompt_delete")
            onClicked: root.closeWith(true)
        }
    ]
}
