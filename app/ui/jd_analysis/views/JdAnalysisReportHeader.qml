import QtQuick
import QtQuick.Layouts
import Vantoro

// The card at the top of an attempt: its title with the status badge, the line below, the
// note when its following stopped with the way to go on, and "Use for interview" at the right.
AppCard {
    id: root

    property string title
    property string subtitle
    property string statusLabel
    property int statusTone: AppBadgeTone.Neutral
    property bool hasUseAction: false
    property string followNote

    signal useRequested
    signal refreshRequested

    objectName: "jdAnalysisReportHeader"
    radius: 16
    padding: 20

    RowLayout {
        width: parent.width
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Flow {
                Layout.fillWidth: true
                spacing: 10

                AppText {
                    id: titleText

                    objectName: "jdAnalysisReportTitle"
                    // Its one-line width, so a short title leaves room for the badge beside it.
                    width: Math.min(titleLine.advanceWidth + 1, parent.width)
                    text: root.title
                    font: Theme.scaled.font(22, Font.Bold)
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }

                TextMetrics {
                    id: titleLine

                    font: titleText.font
                    text: titleText.text
                }

                JdAnalysisStatusBadge {
                    statusLabel: root.statusLabel
                    statusTone: root.statusTone
                }
            }

            AppText {
                objectName: "jdAnalysisReportSubtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.subtitle
                textStyle: AppTextStyle.BodyMedium
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }

            RowLayout {
                objectName: "jdAnalysisFollowStopped"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: root.followNote.length > 0
                spacing: 12

                AppText {
                    objectName: "jdAnalysisFollowNote"
                    Layout.fillWidth: true
                    text: root.followNote
                    textStyle: AppTextStyle.BodySmall
                    color: Theme.caution
                    wrapMode: Text.Wrap
                }

                AppButton {
                    objectName: "jdAnalysisFollowRefresh"
                    variant: AppButtonVariant.Secondary
                    dense: true
                    iconName: "refresh"
                    text: qsTrId("jd_analysis_screen_refresh")
                    onClicked: root.refreshRequested()
                }
            }
        }

        AppButton {
            objectName: "jdAnalysisUseForInterview"
            Layout.alignment: Qt.AlignTop
            visible: root.hasUseAction
            dense: true
            iconName: "play_arrow"
            text: qsTrId("jd_analysis_screen_use_for_interview")
            onClicked: root.useRequested()
        }
    }
}
