import QtQuick
import QtQuick.Layouts
import Vantoro

// Deletes a resume: "Delete" keeps the dialog open until the service has removed it.
AdaptiveAppDialog {
    id: root

    required property RecordActionDialogModel viewModel

    objectName: "deleteResumeDialog"
    //% "Delete resume"
    title: qsTrId("resume_list_delete_title")
    iconName: "delete_outline"
    iconColor: Theme.danger
    maximumWidth: 460

    Connections {
        target: root.viewModel

        function onSucceeded() {
            root.closeWith(true);
        }
    }

    AppText {
        Layout.preferredWidth: 360
        Layout.fillWidth: true
        //% "Are you sure you want to delete this resume?"
        text: qsTrId("resume_list_delete_message")
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "deleteResumeCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "deleteResumeConfirm"
            //% "Delete"
            text: qsTrId("resume_list_delete")
            variant: AppButtonVariant.Danger
            dense: true
            loading: root.viewModel.running
            onClicked: root.viewModel.submit()
        }
    ]
}
