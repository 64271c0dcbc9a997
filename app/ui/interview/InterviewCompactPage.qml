import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// One question of the narrow layout's pager: the question, then its answer, a spinner while
// the answer is generated, or that none came once the session has ended.
Flickable {
    id: root

    required property InterviewScreenModel screen
    required property string question
    required property string questionTranslation
    required property string answer
    // Room under the content for what floats over the page's bottom.
    property real bottomInset: 0
    // Read again whenever the translation settings change.
    readonly property var shown: screen.showTranslation >= 0 ? screen.questionText(question, questionTranslation) : ({})

    clip: true
    contentWidth: width
    contentHeight: Math.max(column.implicitHeight + 32 + bottomInset, height)
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        AppCard {
            objectName: "compactQuestionCard"
            visible: root.question !== ""
            Layout.fillWidth: true
            radius: 12
            padding: 16

            ColumnLayout {
                width: parent.width
                spacing: 6

                AppText {
                    text: qsTrId("interview_session_question")
                    textStyle: AppTextStyle.LabelMedium
                    color: Theme.accent
                }
                AppText {
                    Layout.fillWidth: true
                    text: root.shown.primary ?? ""
                    textStyle: AppTextStyle.TitleSmall
                    wrapMode: Text.Wrap
                }
                OriginalText {
                    objectName: "compactQuestionOriginal"
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: root.shown.secondary ?? ""
                }
            }
        }

        AppCard {
            objectName: "compactAnswerCard"
            visible: root.answer !== ""
            Layout.fillWidth: true
            radius: 12
            padding: 16

            ColumnLayout {
                width: parent.width
                spacing: 6

                AppText {
                    text: qsTrId("interview_session_answer")
                    textStyle: AppTextStyle.LabelMedium
                    color: Theme.accent
                }
                MarkdownAnswerView {
                    Layout.fillWidth: true
                    markdown: root.answer
                }
            }
        }

        AppCard {
            objectName: "compactGenerating"
            visible: root.answer === "" && root.question !== ""
            Layout.fillWidth: true
            radius: 12
            padding: 16

            RowLayout {
                width: parent.width
                spacing: 10

                Spinner {
                    visible: root.screen.isConnected
                    implicitWidth: 18
                    implicitHeight: 18
                }
                AppText {
                    Layout.fillWidth: true
                    text: root.screen.missingAnswerText
                    color: Theme.mutedText
                }
            }
        }
    }
}
