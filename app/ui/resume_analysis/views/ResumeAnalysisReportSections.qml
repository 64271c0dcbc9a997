import QtQuick
import QtQuick.Layouts
import Vantoro

// The report's numbered sections: each a heading with its count, then its rows between
// hairlines; sections 40 apart.
Column {
    id: root

    required property ResumeAnalysisReportModel report

    objectName: "resumeAnalysisSections"

    Repeater {
        model: root.report

        Column {
            id: entry

            required property int index
            required property string rowKey
            required property string number
            required property string sectionNumber
            required property string sectionTitle
            required property int sectionSize
            required property bool firstInSection
            required property string title
            required property string preview
            required property string badge
            required property color numberColor
            required property color badgeColor
            required property color badgeFill
            required property var details
            required property bool expanded

            width: root.width

            Item {
                width: 1
                height: 40
                visible: entry.firstInSection && entry.index > 0
            }

            RowLayout {
                objectName: "resumeAnalysisSection-" + entry.sectionNumber
                width: parent.width
                visible: entry.firstInSection
                spacing: 10
                Accessible.role: Accessible.Heading
                Accessible.name: entry.sectionNumber + " " + entry.sectionTitle

                AppText {
                    text: entry.sectionNumber
                    font: Theme.scaled.font(14, Font.DemiBold)
                    color: Theme.accent
                }

                AppText {
                    objectName: "resumeAnalysisSectionTitle"
                    Layout.maximumWidth: parent.width - 120
                    text: entry.sectionTitle
                    font: Theme.scaled.font(17, Font.Bold)
                    color: Theme.ink
                    elide: Text.ElideRight
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.line
                }

                AppText {
                    text: entry.sectionSize
                    textStyle: AppTextStyle.LabelMedium
                    color: Theme.hint
                }
            }

            Item {
                width: 1
                height: 16
                visible: entry.firstInSection
            }

            Rectangle {
                width: parent.width
                height: 1
                visible: entry.firstInSection
                color: Theme.line
            }

            ResumeAnalysisReportRow {
                width: parent.width
                rowKey: entry.rowKey
                number: entry.number
                title: entry.title
                preview: entry.preview
                badge: entry.badge
                numberColor: entry.numberColor
                badgeColor: entry.badgeColor
                badgeFill: entry.badgeFill
                details: entry.details
                expanded: entry.expanded
                onToggled: root.report.toggle(entry.rowKey)
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.line
            }
        }
    }
}
