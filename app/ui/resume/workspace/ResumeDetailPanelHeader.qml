import QtQuick
import QtQuick.Layouts
import Vantoro

// The wide panel's header: the record (a switch when there are others), its analysis history,
// the interview action and close.
RowLayout {
    id: root

    required property ResumeDetailPanelModel viewModel

    spacing: Theme.spacingSm

    ResumeRecordSwitch {
        Layout.fillWidth: true
        viewModel: root.viewModel
    }

    ResumeAnalysisHistoryMenu {
        viewModel: root.viewModel
    }

    AppButton {
        objectName: "resumeDetailInterviewButton"
        variant: AppButtonVariant.Primary
        dense: true
        iconName: "play_arrow"
        text: qsTrId("resume_workspace_interview")
        loading: root.viewModel.workspace.handingOff
        onClicked: root.viewModel.workspace.startInterview()
    }

    CloseIconButton {
        objectName: "resumeDetailClose"
        onClicked: root.viewModel.close()
    }
}
