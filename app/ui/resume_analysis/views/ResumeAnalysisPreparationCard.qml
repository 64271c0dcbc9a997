import QtQuick
import QtQuick.Layouts
import Vantoro

// What to do before the interview: the next step, its two action lines and the report's
// buttons.
AppCard {
    id: root

    required property ResumeAnalysisReportModel report
    property bool compact: false
    property string updateLabel

    signal startInterviewRequested
    signal updateRequested

    objectName: "resumeAnalysisPreparation"
    radius: 16

    ColumnLayout {
        width: root.availableWidth
        spacing: 12

        AppBadge {
            tone: AppBadgeTone.Accent
            //% "Prepare before the interview"
            text: qsTrId("resume_analysis_view_prepare")
        }

        AppText {
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.report.nextTitle
            font: Theme.scaled.serif(20)
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.report.nextDescription
            textStyle: AppTextStyle.BodyMedium
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }

        Repeater {
            model: [
                //% "First"
                {number: "01", label: qsTrId("resume_analysis_view_first"), text: root.report.firstAction},
                //% "Then"
                {number: "02", label: qsTrId("resume_analysis_view_then"), text: root.report.thenAction}
            ]

            RowLayout {
                required property var modelData

                objectName: "resumeAnalysisActionLine-" + modelData.number
                Layout.fillWidth: true
                visible: modelData.text.length > 0
                spacing: 10

                AppText {
                    Layout.alignment: Qt.AlignTop
                    text: parent.modelData.number
                    font: Theme.scaled.font(14, Font.DemiBold)
                    color: Theme.accent
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    AppText {
                        text: parent.parent.modelData.label
                        font: Theme.scaled.font(12, Font.DemiBold)
                        color: Theme.hint
                    }

                    AppText {
                        Layout.fillWidth: true
                        text: parent.parent.modelData.text
                        textStyle: AppTextStyle.BodyMedium
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        ResumeAnalysisReportActions {
            Layout.fillWidth: true
            Layout.topMargin: 4
            compact: root.compact
            updateLabel: root.updateLabel
            onStartInterviewRequested: root.startInterviewRequested()
            onUpdateRequested: root.updateRequested()
        }
    }
}
