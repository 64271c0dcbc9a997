import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The narrow layout's transcript along the bottom: a header that opens and closes it, and
// while open the entries in a strip of 200 pixels.
Rectangle {
    id: root

    required property InterviewScreenModel screen
    readonly property CopilotSessionState session: screen.session
    readonly property bool expanded: session.isTranscriptExpanded

    objectName: "compactTranscript"
    implicitHeight: column.implicitHeight
    color: Theme.surface

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.line
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        AbstractButton {
            id: header

            objectName: "compactTranscriptHeader"
            Layout.fillWidth: true
            implicitHeight: 52
            Accessible.name: qsTrId("interview_session_transcript")
            onClicked: root.session.isTranscriptExpanded = !root.session.isTranscriptExpanded

            background: FlatButtonBackground {
                host: header
                radius: 0
            }

            contentItem: RowLayout {
                spacing: 8

                AppIcon {
                    Layout.leftMargin: 16
                    name: "mic"
                    size: 20
                    color: Theme.accent
                }
                AppText {
                    text: qsTrId("interview_session_transcript")
                    textStyle: AppTextStyle.TitleSmall
                }
                AppBadge {
                    objectName: "compactTranscriptCount"
                    text: qsTrId("interview_session_records", entries.count)
                }
                Item { Layout.fillWidth: true }
                AppIcon {
                    Layout.rightMargin: 16
                    name: root.expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                    size: 22
                    color: Theme.mutedText
                }
            }
        }

        Item {
            objectName: "compactTranscriptArea"
            Layout.fillWidth: true
            Layout.preferredHeight: root.expanded ? 200 : 0
            clip: true
            visible: Layout.preferredHeight > 0

            Behavior on Layout.preferredHeight {
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }

            ListView {
                id: entries

                objectName: "compactTranscriptList"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.bottomMargin: 8
                spacing: 6
                clip: true
                model: root.session.speechToTextMessages
                ScrollBar.vertical: AppScrollBar {}
                delegate: InterviewCompactTranscriptEntry {
                    screen: root.screen
                    width: ListView.view.width
                }
            }

            ColumnLayout {
                objectName: "compactTranscriptEmpty"
                visible: entries.count === 0
                anchors.centerIn: parent
                spacing: 6

                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "mic_none"
                    size: 32
                    color: Theme.hint
                }
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("interview_session_transcript_empty")
                    color: Theme.mutedText
                }
            }
        }
    }
}
