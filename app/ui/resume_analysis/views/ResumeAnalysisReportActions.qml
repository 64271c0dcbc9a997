import QtQuick
import QtQuick.Layouts
import Vantoro

// The report's buttons: into an interview with this resume (compact screen only) and the
// update; with both, halves side by side from 520 wide, stacked below.
Item {
    id: root

    property bool compact: false
    property string updateLabel
    readonly property bool sideBySide: compact && width >= 520

    signal startInterviewRequested
    signal updateRequested

    objectName: "resumeAnalysisReportActions"
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.sideBySide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 8

            AppButton {
                objectName: "resumeAnalysisStartInterview"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: root.compact
                iconName: "send"
                //% "Interview with this resume"
                text: qsTrId("resume_analysis_view_start_interview")
                onClicked: root.startInterviewRequested()
            }

            AppButton {
                objectName: "resumeAnalysisUpdate"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                variant: AppButtonVariant.Secondary
                iconName: "refresh"
                text: root.updateLabel
                onClicked: root.updateRequested()
            }
        }
    }
}
