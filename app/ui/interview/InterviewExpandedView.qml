import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The running interview in a wide window: the toolbar, then the questions, the selected
// answer and the transcript with the session's actions side by side.
Item {
    id: root

    required property InterviewScreenModel screen
    readonly property CopilotSessionState session: screen.session

    signal endRequested()
    signal sendRequested()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 18

        SessionToolbar {
            Layout.fillWidth: true
            screen: root.screen
            onEndRequested: root.endRequested()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 18

            QuestionsTimelinePanel {
                Layout.preferredWidth: 300
                Layout.maximumWidth: 300
                Layout.fillHeight: true
                screen: root.screen
            }

            AppCard {
                objectName: "answerWorkspace"
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 16
                padding: 0

                ColumnLayout {
                    visible: root.session.currentQuestionIndex < 0
                    anchors.centerIn: parent
                    width: Math.min(430, parent.width - 36)
                    spacing: 12

                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "question_answer"
                        size: 40
                        color: Theme.hint
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: root.screen.emptyAnswerMessage
                        color: Theme.mutedText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
                Flickable {
                    objectName: "answerScroll"
                    visible: root.session.currentQuestionIndex >= 0
                    anchors.fill: parent
                    anchors.margins: 24
                    // The bar takes the right inset's inner half, beside the answer, whose end
                    // it would otherwise cover.
                    anchors.rightMargin: 12
                    clip: true
                    contentHeight: answerColumn.implicitHeight
                    ScrollBar.vertical: AppScrollBar {}

                    ColumnLayout {
                        id: answerColumn

                        width: parent.width - 12
                        spacing: 12
                        RowLayout {
                            spacing: 4
                            AppText {
                                text: qsTrId("interview_session_question")
                                color: Theme.mutedText
                            }
                            AppIcon {
                                name: "help_outline"
                                size: 16
                                color: Theme.hint
                            }
                        }
                        AppText {
                            objectName: "answerQuestion"
                            Layout.fillWidth: true
                            textStyle: AppTextStyle.TitleMedium
                            wrapMode: Text.Wrap
                            text: root.screen.currentQuestionText || "等待问题内容"
                        }
                        OriginalText {
                            objectName: "answerQuestionOriginal"
                            visible: text !== ""
                            Layout.fillWidth: true
                            textStyle: AppTextStyle.BodySmall
                            text: root.screen.currentQuestionOriginal
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.line
                        }
                        MarkdownAnswerView {
                            objectName: "answerMarkdown"
                            Layout.fillWidth: true
                            visible: root.session.currentAnswer.trim() !== ""
                            markdown: root.session.currentAnswer
                        }
                        RowLayout {
                            objectName: "answerMissing"
                            visible: root.session.currentAnswer.trim() === ""
                            Layout.fillWidth: true
                            spacing: 8

                            Spinner {
                                objectName: "answerMissingSpinner"
                                visible: root.screen.isConnected
                                implicitWidth: 18
                                implicitHeight: 18
                            }
                            AppText {
                                objectName: "answerMissingText"
                                Layout.fillWidth: true
                                text: root.screen.missingAnswerText
                                color: Theme.mutedText
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.preferredWidth: 360
                Layout.maximumWidth: 360
                Layout.fillWidth: false
                Layout.fillHeight: true
                spacing: 18

                TranscriptPanel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    screen: root.screen
                }
                SessionControlPanel {
                    Layout.fillWidth: true
                    screen: root.screen
                    onSendRequested: root.sendRequested()
                }
            }
        }
    }
}
