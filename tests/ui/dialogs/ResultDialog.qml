import QtQuick
import Vantoro

// Closes with "ok" from its button; its title is the view model's name.
AdaptiveAppDialog {
    id: root

    required property QtObject viewModel

    title: viewModel.objectName
    actions: [
        AppButton {
            objectName: "resultDialogOk"
            text: "OK"
            onClicked: root.closeWith("ok")
        }
    ]
}
