import QtQuick
import QtQuick.Layouts
import Vantoro

// The running interview: three columns in wide windows, the question pager otherwise. The
// system's back does nothing here; only the back button and the end dialog leave.
Rectangle {
    id: root

    required property InterviewScreenModel viewModel

    color: Theme.pageBackground
    focus: true
    Keys.onBackPressed: event => event.accepted = true

    Binding {
        target: root.viewModel
        property: "usesExpandedContent"
        // Attached to the page, which has a window; a Binding has none.
        value: root.AppLayout.usesExpandedContent
    }

    Connections {
        target: root.viewModel

        function onEndDialogRequested(leaveAfterEnd) {
            endDialog.leaveAfterEnd = leaveAfterEnd;
            endDialog.open();
        }
    }

    ResponsiveViewBuilder {
        anchors.fill: parent
        active: root.viewModel.hasViewModel
        expanded: Component {
            InterviewExpandedView {
                screen: root.viewModel
                onEndRequested: root.viewModel.endDialogRequested(false)
                onSendRequested: sendDialog.open()
            }
        }
        compact: Component {
            InterviewCompactView {
                screen: root.viewModel
                onEndRequested: root.viewModel.endDialogRequested(false)
                onSendRequested: sendDialog.open()
            }
        }
    }

    AdaptiveAppDialog {
        id: endDialog

        property bool leaveAfterEnd: false

        objectName: "interviewEndDialog"
        title: qsTrId("interview_session_end_title")
        iconName: "warning_amber"
        iconColor: Theme.danger
        maximumWidth: 460

        AppText {
            Layout.fillWidth: true
            text: qsTrId("interview_session_end_message")
            wrapMode: Text.Wrap
        }

        actions: [
            AppButton {
                text: qsTrId("core_cancel")
                variant: AppButtonVariant.Secondary
                onClicked: endDialog.close()
            },
            AppButton {
                objectName: "interviewEndConfirm"
                text: qsTrId("interview_session_end")
                variant: AppButtonVariant.Danger
                onClicked: {
                    endDialog.close();
                    root.viewModel.endInterview(endDialog.leaveAfterEnd);
                }
            }
        ]
    }

    AdaptiveAppDialog {
        id: sendDialog

        objectName: "interviewSendDialog"
        title: qsTrId("interview_session_send_title")
        iconName: "note_alt"
        onOpened: questionField.field.forceActiveFocus()

        AppTextArea {
            id: questionField

            Layout.fillWidth: true
            // As wide as the dialog may be; narrow windows hold it narrower.
            Layout.preferredWidth: 512
            fieldObjectName: "interviewSendText"
            minimumLines: 3
            maximumLines: 4
            text: root.viewModel.typedQuestion
            placeholderText: qsTrId("interview_session_send_hint")
            onTextChanged: root.viewModel.typedQuestion = text
        }

        actions: [
            AppButton {
                text: qsTrId("core_cancel")
                variant: AppButtonVariant.Secondary
                onClicked: sendDialog.close()
            },
            AppButton {
                objectName: "interviewSendConfirm"
                text: qsTrId("interview_session_send")
                onClicked: {
                    if (root.viewModel.sendTypedQuestion())
                        sendDialog.close();
                }
            }
        ]
    }
}
