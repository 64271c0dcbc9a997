import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The wide session's toolbar: back, the session's status, its settings and the start or end.
RowLayout {
    id: root

    required property InterviewScreenModel screen

    signal endRequested()

    objectName: "sessionToolbar"
    spacing: 12

    AppButton {
        objectName: "sessionBack"
        iconName: "arrow_back"
        variant: AppButtonVariant.Secondary
        ToolTip.text: "返回"
        onClicked: root.screen.goBack()
    }
    Flow {
        objectName: "sessionStatusPills"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 8

        AppBadge {
            objectName: "sessionConnectionPill"
            iconName: root.screen.isConnected ? "link" : "link_off"
            text: root.screen.isConnected ? qsTrId("interview_session_connected")
                                          : qsTrId("interview_session_not_started")
            tone: root.screen.isConnected ? AppBadgeTone.Success : AppBadgeTone.Neutral
        }
        AppBadge {
            objectName: "sessionQuestionPill"
            iconName: "quiz"
            text: root.screen.questionProgress
        }
        AppBadge {
            objectName: "sessionModelTierPill"
            visible: root.screen.modelTierLabel !== ""
            iconName: "speed"
            text: root.screen.modelTierLabel
            tone: AppBadgeTone.Accent
        }
    }
    AppButton {
        objectName: "sessionSettings"
        iconName: "settings"
        text: qsTrId("interview_session_settings")
        variant: AppButtonVariant.Secondary
        onClicked: root.screen.showSettingsMenu()
    }
    AppProgressButton {
        objectName: "sessionStartOrEnd"
        implicitHeight: Math.max(44, implicitContentHeight + 16)
        topPadding: 8
        bottomPadding: 8
        busy: root.screen.busy
        iconName: root.screen.isConnected ? "stop" : "play_arrow"
        variant: root.screen.isConnected ? AppButtonVariant.Danger : AppButtonVariant.Primary
        text: root.screen.isConnected ? qsTrId("interview_session_end_title")
                                      : qsTrId("interview_session_start_copilot")
        fitLabels: [qsTrId("interview_session_end_title"), qsTrId("interview_session_start_copilot")]
        onClicked: {
            if (!root.screen.isConnected) {
                startClickSettling.restart()
                root.screen.startInterview()
            } else if (!startClickSettling.running) {
                root.endRequested()
            }
        }

        // A session can be up before a double-click's second click lands: that click meant the
        // start, not the end.
        Timer {
            id: startClickSettling
            objectName: "sessionStartClickSettling"
            interval: Qt.styleHints.mouseDoubleClickInterval
        }
    }
}
