import QtQuick
import QtQuick.Layouts
import Vantoro

// The analysis tab of one resume: a spinner, the setup, the progress, a failure or the report,
// whichever its view model's state calls for. It keeps nothing of its own.
Item {
    id: root

    property ResumeAnalysisViewModel viewModel
    property bool compact: false

    signal startInterviewRequested

    objectName: "resumeAnalysisWorkspace"

    ResumeAnalysisWorkspacePresenter {
        id: workspacePresenter

        viewModel: root.viewModel
    }

    Loader {
        objectName: "resumeAnalysisWorkspaceContent"
        anchors.fill: parent
        sourceComponent: {
            switch (workspacePresenter.view) {
            case ResumeAnalysisWorkspacePresenter.Failure:
                return failure;
            case ResumeAnalysisWorkspacePresenter.Setup:
                return setup;
            case ResumeAnalysisWorkspacePresenter.Progress:
                return progress;
            case ResumeAnalysisWorkspacePresenter.Report:
                return report;
            default:
                return loading;
            }
        }
    }

    Component {
        id: loading

        Item {
            objectName: "resumeAnalysisLoading"

            Spinner {
                anchors.centerIn: parent
                implicitWidth: 28
                implicitHeight: 28
                color: Theme.accent
            }
        }
    }

    Component {
        id: failure

        ResumeAnalysisScrollPage {
            ResumeAnalysisFailureView {
                width: parent.width
                title: workspacePresenter.title
                description: workspacePresenter.description
                primaryLabel: workspacePresenter.primaryLabel
                hasPreviousReport: workspacePresenter.hasPreviousReport
                onPrimaryClicked: workspacePresenter.primary()
                onPreviousReportClicked: workspacePresenter.viewPreviousReport()
            }
        }
    }

    Component {
        id: setup

        ResumeAnalysisScrollPage {
            ResumeAnalysisSetupView {
                width: parent.width
                presenter: workspacePresenter
            }
        }
    }

    Component {
        id: progress

        ResumeAnalysisScrollPage {
            ResumeAnalysisProgressView {
                width: parent.width
                presenter: workspacePresenter
            }
        }
    }

    Component {
        id: report

        ResumeAnalysisScrollPage {
            maximumWidth: 960

            ResumeAnalysisNotice {
                objectName: "resumeAnalysisUpdateFailedNotice"
                width: parent.width
                visible: workspacePresenter.updateFailedNotice
                warning: true
                //% "The latest update did not finish. The previous successful report is shown below."
                text: qsTrId("resume_analysis_view_update_failed_notice")
            }

            ResumeAnalysisNotice {
                objectName: "resumeAnalysisLiveNotice"
                width: parent.width
                visible: workspacePresenter.liveNotice
                //% "A new report is still being generated. The previous report is shown below."
                text: qsTrId("resume_analysis_view_live_notice")
            }

            ResumeAnalysisReportView {
                width: parent.width
                report: workspacePresenter.report
                updateLabel: workspacePresenter.updateLabel
                compact: root.compact
                onStartInterviewRequested: root.startInterviewRequested()
                onUpdateRequested: workspacePresenter.primary()
            }
        }
    }
}
