import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// One question: its screenshot, then its answer as it streams in, or a note that it is coming.
// The page scrolls even when it is short; a long press on the answer asks for its menu.
Flickable {
    id: root

    required property string questionImage
    required property string answer
    required property int number

    signal answerMenuRequested(string answer, point position)

    contentHeight: Math.max(height, column.implicitHeight + 32)
    // Short pages still follow the finger.
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column

        x: Math.max(16, (root.width - 880) / 2)
        y: 16
        width: root.width - 2 * x
        spacing: 12

        AppCard {
            objectName: "written-test-question-card"
            visible: root.questionImage.length > 0
            Layout.fillWidth: true
            padding: 12

            ColumnLayout {
                width: parent.width
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    AppIcon { name: "code"; color: Theme.accent }
                    AppText {
                        Layout.fillWidth: true
                        //% "Question"
                        text: qsTrId("written_test_session_question")
                        textStyle: AppTextStyle.TitleSmall
                    }
                    AppBadge {
                        objectName: "written-test-question-number"
                        text: "#" + root.number
                        tone: AppBadgeTone.Accent
                    }
                }

                // 16:9, and in wide windows no wider than a screenshot needs to be read.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 640
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: width * 9 / 16
                    radius: 6
                    color: Theme.pageBackground
                    clip: true

                    WrittenTestQuestionPicture {
                        id: picture

                        objectName: "written-test-question-image"
                        anchors.fill: parent
                        source: root.questionImage
                    }

                    Spinner {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        visible: picture.status === WrittenTestQuestionPicture.Loading
                        color: Theme.hint
                    }

                    AppText {
                        objectName: "written-test-question-image-failed"
                        anchors.fill: parent
                        anchors.margins: 12
                        visible: picture.status === WrittenTestQuestionPicture.Failed
                        text: picture.failureText
                        color: Theme.danger
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        AppCard {
            objectName: "written-test-answer-card"
            visible: root.answer.length > 0
            Layout.fillWidth: true
            padding: 12

            ColumnLayout {
                width: parent.width
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    AppIcon { name: "lightbulb"; color: Theme.live }
                    AppText {
                        Layout.fillWidth: true
                        //% "Answer"
                        text: qsTrId("written_test_session_answer")
                        textStyle: AppTextStyle.TitleSmall
                    }
                    AppIcon { name: "touch_app"; size: 16; color: Theme.hint }
                    AppText {
                        //% "Long press to copy"
                        text: qsTrId("written_test_session_long_press")
                        textStyle: AppTextStyle.BodySmall
                        color: Theme.hint
                    }
                }

                MarkdownAnswerView {
                    objectName: "written-test-answer"
                    Layout.fillWidth: true
                    markdown: root.answer
                    LayoutMirroring.enabled: false

                    TapHandler {
                        objectName: "written-test-answer-press"
                        onLongPressed: root.answerMenuRequested(root.answer, parent.mapToItem(null, point.position))
                    }
                }
            }
        }

        AppCard {
            objectName: "written-test-generating"
            visible: root.answer.length === 0 && root.questionImage.length > 0
            Layout.fillWidth: true
            padding: 16

            RowLayout {
                width: parent.width
                spacing: 12

                Spinner {
                    implicitWidth: 18
                    implicitHeight: 18
                    color: Theme.accent
                }
                AppText {
                    Layout.fillWidth: true
                    //% "Generating answer..."
                    text: qsTrId("written_test_session_generating")
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
