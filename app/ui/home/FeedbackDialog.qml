import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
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
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(feedback.implicitHeight, 5 * feedback.lineHeight + feedback.topPadding
                                         + feedback.bottomPadding)

        T.TextArea {
            id: feedback

            readonly property real lineHeight: fontMetrics.lineSpacing

            objectName: "feedbackText"
            implicitHeight: Math.max(3 * lineHeight, contentHeight) + topPadding + bottomPadding
            leftPadding: 14
            rightPadding: 14
            topPadding: 12
            bottomPadding: 12
            wrapMode: TextEdit.Wrap
            font: Theme.scaled.font(16)
            color: Theme.ink
            selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            selectedTextColor: Theme.ink
            //% "Enter your feedback..."
            placeholderText: qsTrId("home_feedback_hint")

            FontMetrics {
                id: fontMetrics

                font: feedback.font
            }

            Text {
                objectName: "feedbackHint"
                x: feedback.leftPadding
                y: feedback.topPadding
                width: feedback.width - feedback.leftPadding - feedback.rightPadding
                visible: feedback.length === 0 && !feedback.preeditText
                text: feedback.placeholderText
                font: feedback.font
                color: Theme.hint
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }

            background: Rectangle {
                radius: 8
                color: Theme.surface
                border.width: feedback.activeFocus ? 2 : 1
                border.color: feedback.activeFocus ? Theme.ink : Theme.strongLine
            }
        }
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
