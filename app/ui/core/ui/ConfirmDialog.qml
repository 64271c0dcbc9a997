import QtQuick
import QtQuick.Layouts
import Vantoro

// A yes-or-no question: closes with true for the confirming action, false for "Cancel", and
// without an answer from the close button or a tap outside.
AdaptiveAppDialog {
    id: root

    required property ConfirmDialogModel viewModel

    objectName: "confirmDialog"
    title: viewModel.title
    iconName: viewModel.iconName
    iconColor: viewModel.confirmVariant === AppButtonVariant.Danger ? Theme.danger : Theme.accent
    maximumWidth: 460
    maximumHeight: 760
    scrollable: true

    AppText {
        objectName: "confirmDialogMessage"
        // Wide enough that the question does not squeeze the dialog around it.
        Layout.preferredWidth: 360
        Layout.fillWidth: true
        text: root.viewModel.message
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "confirmDialogCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "confirmDialogConfirm"
            text: root.viewModel.confirmText
            variant: root.viewModel.confirmVariant
            dense: true
            onClicked: root.closeWith(true)
        }
    ]
}
