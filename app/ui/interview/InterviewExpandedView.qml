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
    readonly property int questionCount: pairsList.count

    signal endRequested()
    signal sendRequested()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 18

        RowLayout {
            objectName: "sessionToolbar"
            Layout.fillWidth: true
            spacing: 12

            AppButton {
                objectName: "sessionBack"
                iconName: "arrow_back"
                variant: AppButtonVariant.Secondary
                ToolTip.text: "返回"
                onClicked: root.screen.goBack()
            }
            AppBadge {
                text: root.screen.isConnected ? qsTrId("interview_session_connected") : qsTrId("interview_session_not_started")
                tone: root.screen.isConnected ? AppBadgeTone.Success : AppBadgeTone.Neutral
            }
            AppBadge {
                text: root.questionCount > 0 ? "问题 " + (root.session.currentQuestionIndex + 1) + "/" + root.questionCount : "暂无问题"
            }
            AppBadge {
                visible: root.screen.modelTierLabel !== ""
                text: root.screen.modelTierLabel
                tone: AppBadgeTone.Accent
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "sessionSettings"
                iconName: "settings"
                text: qsTrId("interview_session_settings")
                variant: AppButtonVariant.Secondary
                onClicked: root.screen.showSettingsMenu()
            }
            AppButton {
                objectName: "sessionStartOrEnd"
                implicitHeight: 44
                enabled: !root.screen.busy
                loading: root.screen.busy
                iconName: root.screen.isConnected ? "stop" : "play_arrow"
                variant: root.screen.isConnected ? AppButtonVariant.Danger : AppButtonVariant.Primary
                text: root.screen.isConnected ? qsTrId("interview_session_end_title") : qsTrId("interview_session_start_copilot")
                onClicked: root.screen.isConnected ? root.endRequested() : root.screen.startInterview()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 18

            AppCard {
                Layout.preferredWidth: 300
                Layout.maximumWidth: 300
                Layout.fillHeight: true
                radius: 16
                padding: 18

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8

                    AppText {
                        textStyle: AppTextStyle.TitleSmall
                        text: qsTrId("interview_session_drawer_title") + "  ·  " + root.questionCount + " 个问题"
                    }
                    InterviewFollowTailNotice {
                        visible: pairsFollow.pending
                        onClicked: pairsFollow.restoreFollowAndScroll()
                    }
                    ListView {
                        id: pairsList

                        objectName: "desktop-question-list"
                        visible: count > 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        spacing: 8
                        model: root.session.questionAnswerPairs
                        ScrollBar.vertical: AppScrollBar {}
                        delegate: AppCard {
                            id: item

                            required property int index
                            // The role "id" cannot be a property's name.
                            required property var model
                            required property string question
                            required property string answer
                            readonly property bool selected: index === root.session.currentQuestionIndex
                            readonly property bool isNew: !selected && root.screen.newQuestionIds.indexOf(model.id) >= 0

                            objectName: "questionTimelineItem"
                            width: ListView.view.width
                            padding: 12
                            fillColor: selected ? Theme.ink : Theme.surface
                            borderColor: isNew ? Theme.accent : Theme.line

                            ColumnLayout {
                                width: parent.width

                                AppText {
                                    Layout.fillWidth: true
                                    text: (item.index + 1) + ". " + (item.question.trim() || "等待问题内容")
                                    color: item.selected ? "white" : Theme.ink
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    text: item.answer.trim() !== "" ? "已生成回答" : "生成中"
                                    color: item.answer.trim() !== "" ? Theme.live : Theme.mutedText
                                }
                                AppBadge {
                                    visible: item.isNew
                                    // The same mark in both languages.
                                    text: "新"
                                    tone: AppBadgeTone.Accent
                                }
                            }
                            TapHandler {
                                onTapped: {
                                    root.session.currentQuestionIndex = item.index;
                                    root.screen.selectExpandedQuestion(item.model.id);
                                }
                            }
                        }
                        FollowBottomListAdapter {
                            id: pairsFollow

                            list: pairsList
                            contentKey: root.questionCount
                        }
                    }
                    AppText {
                        visible: root.questionCount === 0
                        Layout.fillHeight: true
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        text: qsTrId("interview_session_drawer_empty") + "\n捕获到面试问题后会显示在这里。"
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
            }

            AppCard {
                objectName: "answerWorkspace"
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 16
                padding: 0

                AppText {
                    visible: root.session.currentQuestionIndex < 0
                    anchors.centerIn: parent
                    width: Math.min(430, parent.width - 36)
                    text: root.screen.emptyAnswerMessage
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Flickable {
                    visible: root.session.currentQuestionIndex >= 0
                    anchors.fill: parent
                    anchors.margins: 24
                    clip: true
                    contentHeight: answerColumn.implicitHeight
                    ScrollBar.vertical: AppScrollBar {}

                    ColumnLayout {
                        id: answerColumn

                        width: parent.width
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
                            visible: root.session.currentAnswer.trim() === ""
                            Spinner { implicitWidth: 18; implicitHeight: 18 }
                            AppText { text: qsTrId("interview_session_generating") }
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

                AppCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: 16
                    padding: 18

                    ColumnLayout {
                        anchors.fill: parent
                        AppText {
                            textStyle: AppTextStyle.TitleSmall
                            text: qsTrId("interview_session_transcript") + "  ·  " + qsTrId("interview_session_records", transcriptList.count)
                        }
                        // The notice lies over the list, not in it, so a tap on it never takes hold of the list.
                        Item {
                            visible: transcriptList.count > 0
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ListView {
                                id: transcriptList

                                objectName: "desktop-transcript-list"
                                anchors.fill: parent
                                clip: true
                                spacing: 8
                                model: root.session.speechToTextMessages
                                ScrollBar.vertical: AppScrollBar {}
                                // Room to scroll the last entry clear of the notice.
                                footer: Item {
                                    width: ListView.view ? ListView.view.width : 0
                                    height: transcriptFollow.pending ? 58 : 0
                                }
                                delegate: AppCard {
                                    id: entry

                                    required property string text
                                    required property string textTranslation
                                    required property bool fromMicrophone
                                    readonly property var shown: root.screen.showTranslation >= 0
                                        ? root.screen.expandedTranscriptText(text, textTranslation, fromMicrophone) : ({})

                                    width: ListView.view.width
                                    padding: 10
                                    fillColor: entry.shown.highlighted ? Theme.tileFill : Theme.surface

                                    ColumnLayout {
                                        width: parent.width

                                        AppText {
                                            text: entry.shown.label
                                            color: entry.shown.highlighted ? Theme.accent : Theme.live
                                        }
                                        AppText {
                                            Layout.fillWidth: true
                                            text: entry.shown.text
                                            wrapMode: Text.Wrap
                                        }
                                    }
                                }
                                FollowBottomListAdapter {
                                    id: transcriptFollow

                                    objectName: "transcriptFollow"
                                    list: transcriptList
                                    contentKey: root.screen.transcriptSignature
                                }
                            }

                            InterviewTranscriptFollowNotice {
                                visible: transcriptFollow.pending
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 10
                                onClicked: transcriptFollow.restoreFollowAndScroll()
                            }
                        }
                        AppText {
                            visible: transcriptList.count === 0
                            Layout.fillHeight: true
                            verticalAlignment: Text.AlignVCenter
                            Layout.fillWidth: true
                            text: qsTrId("interview_session_transcript_empty") + "\n" + root.screen.emptyTranscriptMessage
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                    }
                }

                AppCard {
                    Layout.fillWidth: true
                    radius: 16
                    padding: 18

                    ColumnLayout {
                        anchors.fill: parent
                        AppText {
                            textStyle: AppTextStyle.TitleSmall
                            text: "会话控制"
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            AppButton {
                                objectName: "sessionSendQuestion"
                                Layout.fillWidth: true
                                iconName: "edit"
                                text: "发送问题"
                                variant: AppButtonVariant.Secondary
                                enabled: root.screen.isConnected
                                onClicked: root.sendRequested()
                            }
                            AppButton {
                                objectName: "sessionCutOff"
                                Layout.fillWidth: true
                                iconName: "content_cut"
                                text: "切断当前题"
                                variant: AppButtonVariant.Secondary
                                enabled: root.screen.isConnected && root.session.currentQuestionIndex >= 0
                                onClicked: root.screen.cutOffCurrentQuestion()
                            }
                        }
                    }
                }
            }
        }
    }
}
