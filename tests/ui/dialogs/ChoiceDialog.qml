import QtQuick
import Vantoro

// A question with a fixed answer and no view model.
AdaptiveAppDialog {
    id: root

    title: "Continue?"
    actions: [
        AppButton {
            objectName: "choiceDialogYes"
            text: "Yes"
            onClicked: root.closeWith("yes")
        }
    ]
}
