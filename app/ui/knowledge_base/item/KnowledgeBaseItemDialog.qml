import QtQuick
import QtQuick.Layouts
import Vantoro

// Adds or changes one knowledge item in a dialog: true once saved, false for "Cancel", nothing
// when closed by its close button or Esc, also while saving.
AdaptiveAppDialog {
    id: root

    required property KnowledgeBaseItemDialogModel viewModel

    objectName: "knowledgeBaseItemDialog"
    title: viewModel.title
    iconName: "menu_book"
    maximumWidth: 620
    maximumHeight: 680
    scrollable: true
    barrierDismissible: false
    // Esc and the close button close it at any time; a tap outside does not.
    guardsClose: true
    onCloseRequested: close()
    onOpened: fields.firstField.forceActiveFocus(Qt.TabFocusReason)

    Connections {
        target: root.viewModel

        function onSaved() {
            root.closeWith(true);
        }
    }

    KnowledgeBaseItemFields {
        id: fields

        Layout.preferredWidth: 520
        Layout.fillWidth: true
        editor: root.viewModel
    }

    actions: [
        AppButton {
            objectName: "knowledgeBaseItemCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            enabled: !root.viewModel.saving
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "knowledgeBaseItemSave"
            text: qsTrId("core_save")
            dense: true
            loading: root.viewModel.saving
            onClicked: root.viewModel.submit()
        }
    ]
}
