import QtQuick
import QtQuick.Layouts
import Vantoro

// A queued or running analysis: its state, the time waited, what its tier usually takes, the
// three steps, and the way back to the previous report. It keeps no timer: the time moves on
// each poll.
Item {
    id: root

    required property ResumeAnalysisWorkspacePresenter presenter

    objectName: "resumeAnalysisProgress"
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        Rectangle {
            objectName: "resumeAnalysisProgressState"
            implicitWidth: stateRow.implicitWidth + 20
            implicitHeight: stateRow.implicitHeight + 10
            radius: height / 2
            color: root.presenter.isQueued ? Theme.cautionFill : Theme.successFill

            Row {
                id: stateRow

                anchors.centerIn: parent
                spacing: 6

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.presenter.isQueued
                    name: "schedule"
                    size: 14
                    color: Theme.caution
                }

                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.presenter.isQueued
                    implicitWidth: 12
                    implicitHeight: 12
                    color: Theme.success
                }

                AppText {
                    objectName: "resumeAnalysisProgressStateLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.presenter.isQueued
                        //% "Waiting in queue"
                        ? qsTrId("resume_analysis_view_queued")
                        //% "Analyzing"
                        : qsTrId("resume_analysis_view_running")
                    font: Theme.scaled.font(13, Font.Medium)
                    color: root.presenter.isQueued ? Theme.caution : Theme.success
                }
            }
        }

        AppText {
            id: title

            Layout.fillWidth: true
            //% "Reviewing this resume as an interviewer"
            text: qsTrId("resume_analysis_view_progress_title")
            font: Theme.scaled.serif(28)
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            text: qsTrId("resume_analysis_view_leave_hint")
            textStyle: AppTextStyle.BodyLarge
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        Flow {
            Layout.fillWidth: true
            spacing: 16

            Row {
                spacing: 6

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "timer"
                    size: 18
                    color: Theme.hint
                }

                AppText {
                    objectName: "resumeAnalysisElapsed"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.presenter.elapsedText
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                }
            }

            Row {
                visible: root.presenter.expectedDuration.length > 0
                spacing: 6

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "flag"
                    size: 18
                    color: Theme.hint
                }

                AppText {
                    objectName: "resumeAnalysisExpectedDuration"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.presenter.expectedDuration
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        Repeater {
            model: [
                //% "Reading resume highlights"
                qsTrId("resume_analysis_view_step_read"),
                //% "Anticipating interview probes"
                qsTrId("resume_analysis_view_step_probe"),
                //% "Writing your report"
                qsTrId("resume_analysis_view_step_write")
            ]

            RowLayout {
                required property string modelData
                required property int index

                Layout.fillWidth: true
                spacing: 12

                AppText {
                    text: "0" + (parent.index + 1)
                    font: Theme.scaled.font(14, Font.DemiBold)
                    color: Theme.accent
                }

                AppText {
                    Layout.fillWidth: true
                    text: parent.modelData
                    textStyle: AppTextStyle.BodyLarge
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }
            }
        }

        AppButton {
            objectName: "resumeAnalysisProgressPrevious"
            Layout.alignment: Qt.AlignLeft
            Layout.topMargin: 8
            visible: root.presenter.hasPreviousReport
            variant: AppButtonVariant.Secondary
            iconName: "history"
            text: qsTrId("resume_analysis_view_previous_report")
            onClicked: root.presenter.viewPreviousReport()
        }
    }
}
