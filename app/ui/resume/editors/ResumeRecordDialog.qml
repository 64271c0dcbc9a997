import QtQuick
import QtQuick.Layouts
import Vantoro

// The dialog of one record, the personal information or one custom section. A tap outside
// does nothing; Esc and the close button close it without a value.
AdaptiveAppDialog {
    id: root

    required property ResumeRecordDialogModel viewModel

    objectName: "resumeRecordDialog"
    title: viewModel.title
    iconName: viewModel.iconName
    maximumWidth: 700
    maximumHeight: 720
    scrollable: true
    barrierDismissible: false
    guardsClose: true
    onCloseRequested: close()

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close()
        }
    }

    Repeater {
        model: root.viewModel.fields

        ResumeDialogField {
            required property int index
            required property var modelData

            Layout.fillWidth: true
            Layout.preferredWidth: 652
            label: modelData.label
            lines: modelData.lines
            inputHints: modelData.inputHints
            fieldName: "resumeDialogField_" + modelData.key
            initialText: root.viewModel.initialTexts[index]
            onEdited: text => root.viewModel.setText(index, text)
        }
    }

    actions: [
        AppButton {
            objectName: "resumeDialogDelete"
            visible: root.viewModel.canDelete
            Layout.preferredWidth: 92
            text: qsTrId("resume_editor_delete")
            variant: AppButtonVariant.Danger
            dense: true
            onClicked: root.viewModel.remove()
        },
        AppButton {
            objectName: "resumeDialogCancel"
            Layout.preferredWidth: 92
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "resumeDialogSave"
            Layout.preferredWidth: 116
            text: qsTrId("core_save")
            dense: true
            onClicked: root.viewModel.save()
        }
    ]
}
