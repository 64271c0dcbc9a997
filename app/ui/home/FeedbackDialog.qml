import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks for a few words after a rating; either button closes it and hands on what was typed.
AdaptiveAppDialog {
    id: root

    required property RatingPromptModel viewModel

    objectName: "feedbackDialog"
    //% "Tell us more"
    title: qsTrId("home_feedback_title")
    iconName: "rate_review"
    maximumWidth: 480
    barrierDismissible: false
    showCloseButton: false

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close();
        }
    }

    AppText {
        Layout.fillWidth: true
        //% "Please tell us your suggestions, we will work hard to improve."
        text: qsTrId("home_feedback_message")
        wrapMode: Text.Wrap
    }

    // Grows to five lines, then scrolls.
    AppTextArea {
        id: feedback

        Layout.fillWidth: true
        fieldObjectName: "feedbackText"
        hintObjectName: "feedbackHint"
        //% "Enter your feedback..."
        placeholderText: qsTrId("home_feedback_hint")
    }

    actions: [
        AppButton {
            objectName: "feedbackClose"
            //% "Close"
            text: qsTrId("core_close")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.viewModel.closeFeedback(feedback.text)
        },
        AppButton {
            objectName: "feedbackSend"
            //% "Send"
            text: qsTrId("home_feedback_send")
            dense: true
            onClicked: root.viewModel.sendFeedback(feedback.text)
        }
    ]
}
