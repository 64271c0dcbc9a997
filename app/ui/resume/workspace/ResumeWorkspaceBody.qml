import QtQuick
import QtQuick.Layouts
import Vantoro

// The two tabs of one resume over both views, which live side by side so that switching tabs
// keeps each one's state. Picking a tab only asks the workspace.
Item {
    id: root

    required property ResumeWorkspace workspace
    property int layout: ResumeViewLayout.Compact
    readonly property bool compact: layout === ResumeViewLayout.Compact

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            Layout.fillWidth: true

            ResumeWorkspaceTabButton {
                objectName: "resume-workspace-content-tab"
                width: parent.width / 2
                //% "Resume"
                text: qsTrId("resume_workspace_content_tab")
                selected: root.workspace.selectedTab === ResumeWorkspaceTab.Content
                onClicked: root.workspace.selectTab(ResumeWorkspaceTab.Content)
            }

            ResumeWorkspaceTabButton {
                objectName: "resume-workspace-analysis-tab"
                width: parent.width / 2
                text: root.workspace.analysisTabText
                selected: root.workspace.selectedTab === ResumeWorkspaceTab.Analysis
                onClicked: root.workspace.selectTab(ResumeWorkspaceTab.Analysis)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.workspace.selectedTab === ResumeWorkspaceTab.Content ? 0 : 1

            ColumnLayout {
                spacing: 0

                // Where the change was made, so a refused save is seen before anything waits on it.
                ResumeAnalysisIssueNotice {
                    objectName: "resume-workspace-unsaved-notice"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    visible: root.workspace.saveFailed
                    iconName: "cloud_off"
                    //% "Your latest changes are not saved"
                    title: qsTrId("resume_workspace_unsaved_title")
                    //% "The service did not take your last change. Retry saving to keep it."
                    description: qsTrId("resume_workspace_unsaved_hint")
                    //% "Retry save"
                    buttonLabel: qsTrId("resume_workspace_retry_save")
                    onButtonClicked: root.workspace.retrySave()
                }

                // The view fills its holder itself.
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ResumeView {
                        objectName: "resume-workspace-resume-view"
                        controller: root.workspace.controller
                        layout: root.layout
                    }
                }
            }

            Loader {
                id: analysisView

                objectName: "resume-workspace-analysis-view"
                Component.onCompleted: setSource(root.workspace.analysisView,
                                                 {viewModel: root.workspace.analysis, compact: root.compact})

                Binding {
                    target: analysisView.item
                    property: "compact"
                    value: root.compact
                    when: analysisView.item !== null
                }

                Connections {
                    target: analysisView.item
                    ignoreUnknownSignals: true

                    function onStartInterviewRequested() {
                        root.workspace.startInterview();
                    }
                }
            }
        }
    }
}
