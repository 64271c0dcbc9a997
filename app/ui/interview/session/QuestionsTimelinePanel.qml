import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The wide session's questions, oldest first, kept at the newest while the user reads there.
// Tab reaches the list; the arrow keys, Home and End then choose the question shown.
AppCard {
    id: root

    required property InterviewScreenModel screen
    readonly property int questionCount: pairsList.count

    radius: 16
    padding: 18

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        SessionPanelHeader {
            objectName: "questionsHeader"
            Layout.fillWidth: true
            iconName: "format_list_bulleted"
            title: qsTrId("interview_session_drawer_title")
            subtitle: root.screen.questionCount
        }
        InterviewFollowTailNotice {
            visible: pairsFollow.pending
            onClicked: pairsFollow.restoreFollowAndScroll()
        }
        ListView {
            id: pairsList

            function select(index) {
                root.screen.selectExpandedQuestionAt(index);
                positionViewAtIndex(root.screen.session.currentQuestionIndex, ListView.Contain);
            }

            objectName: "desktop-question-list"
            visible: count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            // Room for the focus ring round the first and the last question.
            topMargin: 4
            bottomMargin: 4
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("interview_session_drawer_title")
            model: root.screen.session.questionAnswerPairs
            ScrollBar.vertical: AppScrollBar {}
            Keys.onUpPressed: select(root.screen.session.currentQuestionIndex - 1)
            Keys.onDownPressed: select(root.screen.session.currentQuestionIndex + 1)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                    select(event.key === Qt.Key_Home ? 0 : count - 1);
                    event.accepted = true;
                }
            }
            delegate: QuestionTimelineItem {
                screen: root.screen
                // Inset, so the focus ring shows whole.
                x: 4
                width: ListView.view.width - 8
                keyboardFocus: ListView.view.activeFocus
            }
            HoverHandler {
                id: pairsHover
            }
            FollowBottomListAdapter {
                id: pairsFollow

                list: pairsList
                contentKey: root.questionCount
                // New questions must not move the one about to be clicked.
                held: pairsHover.hovered
            }
        }
        SessionEmptyState {
            visible: root.questionCount === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            iconName: "question_answer"
            title: qsTrId("interview_session_drawer_empty")
            message: "捕获到面试问题后会显示在这里。"
        }
    }
}
