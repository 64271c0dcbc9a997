import QtQuick
import QtQuick.Layouts
import Vantoro

// Deletes a knowledge item: "Delete" stays busy until the service has removed it, and the
// dialog stays open when that failed.
AdaptiveAppDialog {
    id: root

    required property RecordActionDialogModel viewModel

    objectName: "knowledgeBaseDeleteDialog"
    title: qsTrId("knowledge_base_delete")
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
        //% "Are you sure you want to delete this item?"
        text: qsTrId("knowledge_base_delete_message")
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "knowledgeBaseDeleteCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "knowledgeBaseDeleteConfirm"
            text: qsTrId("knowledge_base_delete")
            variant: AppButtonVariant.Danger
            dense: true
            loading: root.viewModel.running
            onClicked: root.viewModel.submit()
        }
    ]
}
