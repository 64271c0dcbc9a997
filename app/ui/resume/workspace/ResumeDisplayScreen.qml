import QtQuick
import QtQuick.Layouts
import Vantoro

// One resume record on a full page: an app bar on narrow windows, a header on wide ones, and
// the same workspace below either, so edits and the tab survive a change of width.
Rectangle {
    id: root

    required property ResumeDisplayScreenModel viewModel
    readonly property ResumeWorkspace workspace: viewModel.workspace
    readonly property bool expanded: AppLayout.usesExpandedContent

    objectName: "resumeDisplayScreen"
    color: Theme.pageBackground

    BackKeys {
        enabled: root.visible
        onActivated: root.viewModel.leave()
    }

    ConstrainedContent {
        anchors.fill: parent
        maximumWidth: root.expanded ? 1180 : root.width
        leftInset: root.expanded ? 28 : 0
        rightInset: leftInset
        topInset: root.expanded ? 24 : 0
        bottomInset: root.expanded ? 32 : 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            GlobalAppBar {
                objectName: "resumeDisplayAppBar"
                Layout.fillWidth: true
                visible: !root.expanded
                title: root.workspace.title
                showBackButton: true
                // The screen's own back keys run the leave on both layouts.
                backKeysEnabled: false
                bottomLine: true
                onBackRequested: root.viewModel.leave()

                AppIconButton {
                    iconColor: Theme.ink
                    objectName: "resumeDisplayHistoryAction"
                    iconName: "history"
                    toolTip: qsTrId("resume_workspace_history")
                    onClicked: root.workspace.openHistory()
                }

                AppIconButton {
                    iconColor: Theme.ink
                    objectName: "resumeDisplayInterviewAction"
                    iconName: "play_arrow"
                    toolTip: qsTrId("resume_workspace_interview")
                    busy: root.workspace.handingOff
                    onClicked: root.workspace.startInterview()
                }
            }

            ResumeDisplayHeader {
                objectName: "resumeDisplayHeader"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacingLg
                visible: root.expanded
                workspace: root.workspace
                onBackRequested: root.viewModel.leave()
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                visible: root.expanded
                color: Theme.line
            }

            ResumeWorkspaceBody {
                objectName: "resumeDisplayWorkspace"
                Layout.fillWidth: true
                Layout.fillHeight: true
                workspace: root.workspace
                layout: root.expanded ? ResumeViewLayout.Expanded : ResumeViewLayout.Compact
            }
        }
    }
}
