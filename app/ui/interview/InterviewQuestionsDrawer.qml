import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The narrow layout's list of questions, from the bottom of the window: the questions as they
// were when it opened, the one shown highlighted; a tap shows that question and closes it.
T.Popup {
    id: root

    required property InterviewScreenModel screen
    property var questions: []
    readonly property real windowHeight: parent ? parent.height : 0

    objectName: "questionsDrawer"
    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0
    width: parent ? parent.width : 0
    height: Math.min(windowHeight * 0.7, panel.implicitHeight)
    y: windowHeight - height
    onAboutToShow: questions = screen.questionList()
    // Once drawn, with every row measured, the newest question is in view.
    onOpened: list.positionViewAtEnd()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Rectangle {
        color: Theme.surface
        radius: 16

        // Square corners where the panel meets the window's edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: Theme.surface
        }
    }

    contentItem: ColumnLayout {
        id: panel

        objectName: "questionsDrawerPanel"
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitWidth: 40
            implicitHeight: 4
            radius: 2
            color: Theme.strongLine
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            spacing: 12

            AppIcon {
                name: "format_list_bulleted"
                color: Theme.accent
            }
            AppText {
                objectName: "questionsDrawerTitle"
                Layout.fillWidth: true
                text: qsTrId("interview_session_drawer_title")
                textStyle: AppTextStyle.TitleSmall
                elide: Text.ElideRight
            }
            CloseIconButton {
                objectName: "questionsDrawerClose"
                onClicked: root.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: root.windowHeight * 0.6
            Layout.fillHeight: true

            ListView {
                id: list

                objectName: "questionsDrawerList"
                anchors.fill: parent
                clip: true
                model: root.questions
                ScrollBar.vertical: AppScrollBar {}
                // The newest question in view once the rows are laid out.
                onCountChanged: Qt.callLater(positionViewAtEnd)
                delegate: InterviewQuestionsDrawerRow {
                    width: ListView.view.width
                    current: index === root.screen.session.currentQuestionIndex
                    onClicked: {
                        root.screen.session.currentQuestionIndex = index;
                        root.close();
                    }
                }
            }

            ColumnLayout {
                objectName: "questionsDrawerEmpty"
                visible: root.questions.length === 0
                anchors.centerIn: parent
                spacing: 8

                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "question_answer"
                    size: 40
                    color: Theme.hint
                }
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("interview_session_drawer_empty")
                    color: Theme.mutedText
                }
            }
        }
    }
}
