import QtQuick
import QtQuick.Layouts
import Vantoro

// One resume record at the right edge of a wide window, or as a page with an app bar on a
// narrow one; the same workspace below either, so edits and the tab survive a change of width.
// Closing and switching are the host's.
Item {
    id: root

    required property ResumeDetailPanelModel viewModel
    readonly property ResumeWorkspace workspace: viewModel.workspace
    readonly property bool expanded: AppLayout.usesExpandedContent

    objectName: "resumeDetailPanel"

    BackKeys {
        enabled: root.visible
        onActivated: root.viewModel.close()
    }

    Rectangle {
        objectName: "resumeDetailPanelSheet"
        anchors.right: parent.right
        width: root.expanded ? root.viewModel.panelWidth(AppLayout.windowWidth) : root.width
        height: parent.height
        color: root.expanded ? Theme.surface : Theme.pageBackground

        Rectangle {
            visible: root.expanded
            width: 1
            height: parent.height
            color: Theme.line
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: root.expanded ? 1 : 0
            spacing: 0

            GlobalAppBar {
                objectName: "resumeDetailAppBar"
                Layout.fillWidth: true
                visible: !root.expanded
                title: root.workspace.title
                showBackButton: true
                backKeysEnabled: false
                bottomLine: true
                onBackRequested: root.viewModel.close()

                AppIconButton {
                    iconColor: Theme.ink
                    objectName: "resumeDetailHistoryAction"
                    iconName: "history"
                    toolTip: qsTrId("resume_workspace_history")
                    onClicked: root.workspace.openHistory()
                }

                AppIconButton {
                    iconColor: Theme.ink
                    objectName: "resumeDetailInterviewAction"
                    iconName: "play_arrow"
                    toolTip: qsTrId("resume_workspace_interview")
                    busy: root.workspace.handingOff
                    onClicked: root.workspace.startInterview()
                }
            }

            ResumeDetailPanelHeader {
                objectName: "resumeDetailHeader"
                Layout.fillWidth: true
                Layout.margins: Theme.spacingMd
                visible: root.expanded
                viewModel: root.viewModel
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                visible: root.expanded
                color: Theme.line
            }

            ResumeWorkspaceBody {
                objectName: "resumeDetailWorkspace"
                Layout.fillWidth: true
                Layout.fillHeight: true
                workspace: root.workspace
                layout: root.expanded ? ResumeViewLayout.Expanded : ResumeViewLayout.Compact
            }
        }
    }
}
