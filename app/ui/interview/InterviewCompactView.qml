import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The running interview in a narrow window: one page per question, the transcript along the
// bottom and the session's actions floating while connected.
Item {
    id: root

    required property InterviewScreenModel screen
    readonly property CopilotSessionState session: screen.session

    signal endRequested()
    signal sendRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            showBackButton: true
            bottomLine: true
            title: pager.count === 0
                   ? (root.screen.isConnected ? qsTrId("interview_session_connected") : qsTrId("interview_session_not_started"))
                   : qsTrId("interview_session_question") + " " + (root.session.currentQuestionIndex + 1) + "/" + pager.count
            onBackRequested: root.screen.goBack()
        }

        AppButton {
            objectName: "compactStartOrEnd"
            Layout.alignment: Qt.AlignRight
            Layout.margins: 8
            dense: true
            iconName: root.screen.isConnected ? "stop" : "play_arrow"
            variant: root.screen.isConnected ? AppButtonVariant.Danger : AppButtonVariant.Primary
            onClicked: root.screen.isConnected ? root.endRequested() : root.screen.startInterview()
        }

        AppText {
            visible: pager.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            text: root.screen.emptySessionHint
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }

        ListView {
            id: pager

            objectName: "compactPager"
            visible: count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            clip: true
            model: root.session.questionAnswerPairs
            currentIndex: Math.max(0, root.session.currentQuestionIndex)
            onCurrentIndexChanged: if (count > 0 && currentIndex !== root.session.currentQuestionIndex) root.session.currentQuestionIndex = currentIndex
            delegate: Flickable {
                id: page

                required property string question
                required property string questionTranslation
                required property string answer
                readonly property var shown: root.screen.showTranslation >= 0 ? root.screen.questionText(question, questionTranslation) : ({})

                width: ListView.view.width
                height: ListView.view.height
                clip: true
                contentHeight: pageColumn.implicitHeight + 32
                boundsBehavior: Flickable.DragOverBounds

                ColumnLayout {
                    id: pageColumn

                    x: 16
                    y: 16
                    width: page.width - 32
                    spacing: 12
                    AppCard {
                        visible: page.question !== ""
                        Layout.fillWidth: true
                        padding: 12
                        ColumnLayout {
                            width: parent.width
                            AppText { text: qsTrId("interview_session_question"); color: Theme.mutedText }
                            AppText { Layout.fillWidth: true; text: page.shown.primary; wrapMode: Text.Wrap }
                            AppText {
                                visible: page.shown.secondary !== ""
                                Layout.fillWidth: true
                                text: page.shown.secondary
                                font.italic: true
                                color: Theme.mutedText
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    AppCard {
                        visible: page.answer !== "" || page.question !== ""
                        Layout.fillWidth: true
                        padding: 12
                        ColumnLayout {
                            width: parent.width
                            AppText { text: page.answer !== "" ? qsTrId("interview_session_answer") : qsTrId("interview_session_generating"); color: Theme.mutedText }
                            MarkdownAnswerView { visible: page.answer !== ""; Layout.fillWidth: true; markdown: page.answer }
                        }
                    }
                }
            }
        }

        AppCard {
            objectName: "compactTranscript"
            Layout.fillWidth: true
            padding: 12
            ColumnLayout {
                width: parent.width
                AppText {
                    Layout.fillWidth: true
                    text: qsTrId("interview_session_transcript") + "  " + qsTrId("interview_session_records").arg(transcript.count)
                        + (root.session.isTranscriptExpanded ? "  ▲" : "  ▼")
                    TapHandler { onTapped: root.session.isTranscriptExpanded = !root.session.isTranscriptExpanded }
                }
                ListView {
                    id: transcript

                    Layout.fillWidth: true
                    Layout.preferredHeight: root.session.isTranscriptExpanded ? 200 : 0
                    Behavior on Layout.preferredHeight { NumberAnimation { duration: 200 } }
                    clip: true
                    spacing: 6
                    model: root.session.speechToTextMessages
                    delegate: AppText {
                        // The role "text" would hide the item's own text.
                        required property var model

                        width: ListView.view.width
                        wrapMode: Text.Wrap
                        text: root.screen.showTranslation >= 0
                              ? root.screen.transcriptText(model.text, model.textTranslation, model.fromMicrophone).primary : ""
                    }
                }
            }
        }
    }

    Column {
        visible: root.screen.isConnected
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: 80
        spacing: 8
        AppButton { objectName: "compactSend"; iconName: "edit"; onClicked: root.sendRequested() }
        AppButton { objectName: "compactCutOff"; iconName: "content_cut"; onClicked: root.screen.cutOffCurrentQuestion() }
    }
}
