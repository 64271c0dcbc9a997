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

        Item {
            Layout.fillWidth: true
            implicitHeight: appBar.implicitHeight

            GlobalAppBar {
                id: appBar

                anchors.fill: parent
                showBackButton: true
                // Only the arrow and the end dialog leave a running interview.
                backKeysEnabled: false
                bottomLine: true
                onBackRequested: root.screen.goBack()

                SessionIconButton {
                    objectName: "compactQuestionsList"
                    iconName: "format_list_bulleted"
                    accessibleName: qsTrId("interview_session_drawer_title")
                    onClicked: drawer.open()
                }

                SessionIconButton {
                    objectName: "compactStartOrEnd"
                    iconName: root.screen.isConnected ? "stop_circle" : "play_circle"
                    iconColor: root.screen.isConnected ? Theme.danger : Theme.accent
                    accessibleName: root.screen.isConnected ? qsTrId("interview_session_end_title")
                                                            : qsTrId("interview_session_start")
                    onClicked: root.screen.isConnected ? root.endRequested() : root.screen.startInterview()
                }
            }

            InterviewStatusPill {
                // Clear of the back arrow on one side and the two buttons on the other: centred
                // where it can be, moved off the centre where large text needs the room.
                readonly property real leftClear: 56
                readonly property real rightClear: 104

                x: Math.max(leftClear, Math.min((parent.width - width) / 2, parent.width - rightClear - width))
                anchors.verticalCenter: parent.verticalCenter
                maximumWidth: parent.width - leftClear - rightClear
                connected: root.screen.isConnected
                text: root.screen.compactStatus
                onClicked: root.screen.showSettingsMenu()
            }
        }

        ColumnLayout {
            objectName: "compactEmptyHint"
            visible: pager.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            spacing: 16

            Item { Layout.fillHeight: true }
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "question_answer"
                size: 48
                color: Theme.hint
            }
            AppText {
                Layout.fillWidth: true
                text: root.screen.emptySessionHint
                color: Theme.mutedText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Item { Layout.fillHeight: true }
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
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: root.session.questionAnswerPairs
            currentIndex: Math.max(0, root.session.currentQuestionIndex)
            // Only the user's swipe chooses a question; the view model's choice moves the pager.
            onMovementEnded: {
                if (currentIndex !== root.session.currentQuestionIndex)
                    root.session.currentQuestionIndex = currentIndex;
            }
            delegate: InterviewCompactPage {
                screen: root.screen
                width: ListView.view.width
                height: ListView.view.height
                // The answer's end scrolls up clear of the floating pencil and scissors.
                bottomInset: sessionActions.visible ? sessionActions.height + sessionActions.anchors.bottomMargin - transcript.height : 0
            }
        }

        InterviewCompactTranscript {
            id: transcript

            Layout.fillWidth: true
            screen: root.screen
        }
    }

    // The pencil and the scissors, while a session runs.
    Rectangle {
        id: sessionActions

        objectName: "compactSessionActions"
        visible: root.screen.isConnected
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        // Above the transcript, open or closed.
        anchors.bottomMargin: transcript.height + 16
        width: 56
        height: actionColumn.implicitHeight + 12
        radius: width / 2
        color: Theme.surface
        border.color: Theme.line

        SoftShadow {
            z: -1
            anchors.fill: parent
            cornerRadius: parent.radius
            blur: 12
            offsetY: 2
            color: Qt.rgba(0, 0, 0, 0.12)
        }

        Column {
            id: actionColumn

            anchors.centerIn: parent
            spacing: 4

            SessionIconButton {
                objectName: "compactSend"
                iconName: "edit"
                accessibleName: qsTrId("interview_session_send_question")
                onClicked: root.sendRequested()
            }
            SessionIconButton {
                objectName: "compactCutOff"
                iconName: "content_cut"
                accessibleName: qsTrId("interview_session_cut_off")
                onClicked: root.screen.cutOffCurrentQuestion()
            }
        }
    }

    InterviewQuestionsDrawer {
        id: drawer

        screen: root.screen
    }
}
