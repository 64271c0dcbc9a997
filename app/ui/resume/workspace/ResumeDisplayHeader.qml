import QtQuick
import QtQuick.Layouts
import Vantoro

// The full-page resume screen's header on wide windows: back, the record, and its actions.
RowLayout {
    id: root

    required property ResumeWorkspace workspace

    signal backRequested()

    spacing: Theme.spacingMd

    AppIconButton {
        iconColor: Theme.ink
        objectName: "resumeDisplayBack"
        round: false
        iconName: "arrow_back"
        toolTip: qsTrId("core_back")
        onClicked: root.backRequested()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        AppText {
            objectName: "resumeDisplayTitle"
            Layout.fillWidth: true
            text: root.workspace.title
            textStyle: AppTextStyle.TitleLarge
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        AppText {
            objectName: "resumeDisplayUpdatedAt"
            Layout.fillWidth: true
            text: root.workspace.updatedAtText
            textStyle: AppTextStyle.BodySmall
            color: Theme.hint
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    AppButton {
        objectName: "resumeDisplayHistoryButton"
        variant: AppButtonVariant.Secondary
        dense: true
        iconName: "history"
        //% "Analysis history"
        text: qsTrId("resume_workspace_history")
        onClicked: root.workspace.openHistory()
    }

    AppButton {
        objectName: "resumeDisplayInterviewButton"
        variant: AppButtonVariant.Primary
        dense: true
        iconName: "play_arrow"
        //% "Interview with this resume"
        text: qsTrId("resume_workspace_interview")
        loading: root.workspace.handingOff
        onClicked: root.workspace.startInterview()
    }
}
