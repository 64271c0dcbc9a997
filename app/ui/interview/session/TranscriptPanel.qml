import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The wide session's transcript, kept at the newest speech while the user reads there; a
// notice over the list brings it back there when speech came in below.
AppCard {
    id: root

    required property InterviewScreenModel screen

    radius: 16
    padding: 18

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        SessionPanelHeader {
            objectName: "transcriptHeader"
            Layout.fillWidth: true
            iconName: "graphic_eq"
            title: qsTrId("interview_session_transcript")
            subtitle: qsTrId("interview_session_records", transcriptList.count)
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
                model: root.screen.session.speechToTextMessages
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
                    contentKey: root.screen.transcriptKey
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
        SessionEmptyState {
            visible: transcriptList.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            iconName: "mic"
            title: qsTrId("interview_session_transcript_empty")
            message: root.screen.emptyTranscriptMessage
        }
    }
}
