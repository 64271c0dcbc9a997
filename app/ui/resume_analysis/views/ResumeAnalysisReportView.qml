import QtQuick
import QtQuick.Layouts
import Vantoro

// A finished analysis: the stale notice, then the hero, the four sections and the preparation
// card with the actions and the limits; from 800 wide the card and limits stand in a rail.
Item {
    id: root

    required property ResumeAnalysisReportModel report
    property string updateLabel
    property bool compact: false
    readonly property bool wide: width >= 800

    signal startInterviewRequested
    signal updateRequested

    objectName: "resumeAnalysisReport"
    implicitHeight: column.implicitHeight
    //% "Interviewer read"
    Accessible.name: qsTrId("resume_analysis_view_interviewer_read")
    Accessible.role: Accessible.Grouping

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        ResumeAnalysisNotice {
            objectName: "resumeAnalysisStaleNotice"
            Layout.fillWidth: true
            visible: root.report.isStale
            warning: true
            //% "The resume has changed. This report is still readable but may not cover the latest content."
            text: qsTrId("resume_analysis_view_stale")
        }

        // The report could not be read: what is known, then the actions.
        AppCard {
            objectName: "resumeAnalysisUnreadable"
            Layout.fillWidth: true
            visible: !root.report.isReadable
            radius: 16

            ColumnLayout {
                width: parent.width
                spacing: 10

                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "description"
                    size: 32
                    color: Theme.hint
                }

                AppText {
                    Layout.fillWidth: true
                    //% "This report cannot be read right now"
                    text: qsTrId("resume_analysis_view_unreadable")
                    textStyle: AppTextStyle.TitleSmall
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "resumeAnalysisUnreadableMessage"
                    Layout.fillWidth: true
                    visible: root.report.errorMessage.length > 0
                    text: root.report.errorMessage
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "resumeAnalysisUnreadableCode"
                    Layout.fillWidth: true
                    visible: root.report.errorCode.length > 0
                    //% "Error code"
                    text: qsTrId("resume_analysis_view_error_code") + ": " + root.report.errorCode
                    textStyle: AppTextStyle.BodySmall
                    color: Theme.hint
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                ResumeAnalysisReportActions {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    compact: root.compact
                    updateLabel: root.updateLabel
                    onStartInterviewRequested: root.startInterviewRequested()
                    onUpdateRequested: root.updateRequested()
                }
            }
        }

        AppCard {
            objectName: "resumeAnalysisHero"
            Layout.fillWidth: true
            visible: root.report.isReadable
            radius: 16
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 12

                AppBadge {
                    tone: AppBadgeTone.Accent
                    text: qsTrId("resume_analysis_view_interviewer_read")
                }

                AppText {
                    objectName: "resumeAnalysisHeroTitle"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.report.heroTitle
                    font: Theme.scaled.serif(26)
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }

                AppText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.report.heroSubtitle
                    textStyle: AppTextStyle.BodyLarge
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }

                Rectangle {
                    objectName: "resumeAnalysisStrongest"
                    Layout.fillWidth: true
                    visible: root.report.strongestCard.length > 0
                    implicitHeight: strongest.implicitHeight + 24
                    radius: 12
                    color: Theme.successFill

                    RowLayout {
                        id: strongest

                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 10

                        AppIcon {
                            Layout.alignment: Qt.AlignTop
                            name: "check_circle"
                            size: 20
                            color: Theme.success
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            AppText {
                                //% "Strongest signal"
                                text: qsTrId("resume_analysis_view_strongest")
                                font: Theme.scaled.font(13, Font.DemiBold)
                                color: Theme.success
                            }

                            AppText {
                                Layout.fillWidth: true
                                text: root.report.strongestCard
                                textStyle: AppTextStyle.BodyMedium
                                color: Theme.ink
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: root.report.bottomLine.length > 0
                    spacing: 4

                    AppText {
                        //% "The interviewer’s first read"
                        text: qsTrId("resume_analysis_view_bottom_line")
                        font: Theme.scaled.font(13, Font.DemiBold)
                        color: Theme.hint
                    }

                    AppText {
                        objectName: "resumeAnalysisBottomLine"
                        Layout.fillWidth: true
                        text: root.report.bottomLine
                        font: Theme.scaled.serif(20)
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        GridLayout {
            objectName: "resumeAnalysisReportBody"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: root.report.isReadable
            columns: root.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 40

            ResumeAnalysisReportSections {
                id: sections

                Layout.row: root.wide ? 0 : 1
                Layout.column: 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: root.report.hasSections
                report: root.report
            }

            ColumnLayout {
                objectName: "resumeAnalysisRail"
                Layout.row: 0
                Layout.column: root.wide ? 1 : 0
                Layout.preferredWidth: root.wide ? 248 : -1
                Layout.fillWidth: !root.wide
                Layout.alignment: Qt.AlignTop
                spacing: 24

                ResumeAnalysisPreparationCard {
                    Layout.fillWidth: true
                    report: root.report
                    compact: root.compact
                    updateLabel: root.updateLabel
                    onStartInterviewRequested: root.startInterviewRequested()
                    onUpdateRequested: root.updateRequested()
                }

                ResumeAnalysisLimits {
                    Layout.fillWidth: true
                    visible: root.wide && root.report.limits.length > 0
                    limits: root.report.limits
                }
            }

            ResumeAnalysisLimits {
                Layout.row: 2
                Layout.column: 0
                Layout.fillWidth: true
                visible: !root.wide && root.report.limits.length > 0
                limits: root.report.limits
            }
        }
    }
}
