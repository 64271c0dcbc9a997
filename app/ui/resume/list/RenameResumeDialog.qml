import QtQuick
import QtQuick.Layouts
import Vantoro

// Renames a resume: "Update" keeps the dialog open until the new title is stored.
AdaptiveAppDialog {
    id: root

    required property RecordActionDialogModel viewModel

    objectName: "renameResumeDialog"
    //% "Rename"
    title: qsTrId("resume_list_rename")
    iconName: "edit"
    maximumWidth: 460

    Connections {
        target: root.viewModel

        function onSucceeded() {
            root.closeWith(true);
        }
    }

    AppTextField {
        id: field

        objectName: "renameResumeField"
        Layout.preferredWidth: 380
        Layout.fillWidth: true
        text: root.viewModel.initialText
        focus: true
        onAccepted: root.viewModel.submit(text)
    }

    actions: [
        AppButton {
            objectName: "renameResumeCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "renameResumeUpdate"
            //% "Update"
            text: qsTrId("resume_list_update")
            dense: true
            loading: root.viewModel.running
            onClicked: root.viewModel.submit(field.text)
        }
    ]
}
