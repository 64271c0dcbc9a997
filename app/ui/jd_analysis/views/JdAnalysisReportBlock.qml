import QtQuick
import QtQuick.Layouts
import Vantoro

// One card of a report section: a bold title, the body, the bullets and the signal rows.
AppCard {
    id: root

    // {title, body, bullets, goodSignal, riskSignal}; an empty text shows no row.
    required property var block

    objectName: "jdAnalysisReportBlock"
    radius: 12

    ColumnLayout {
        width: parent.width
        spacing: 8

        AppText {
            objectName: "jdAnalysisBlockTitle"
            Layout.fillWidth: true
            text: root.block.title
            font: Theme.scaled.font(16, Font.Bold)
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        AppText {
            objectName: "jdAnalysisBlockBody"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.block.body
            textStyle: AppTextStyle.BodyMedium
            wrapMode: Text.Wrap
        }

        Repeater {
            model: root.block.bullets

            RowLayout {
                id: bullet

                required property string modelData

                objectName: "jdAnalysisBullet"
                Layout.fillWidth: true
                spacing: 10

                // Centred on the text's first line at any font scale.
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: (bulletLine.height - height) / 2
                    implicitWidth: 6
                    implicitHeight: 6
                    radius: 3
                    color: Theme.accent
                }

                FontMetrics {
                    id: bulletLine

                    font: bulletText.font
                }

                AppText {
                    id: bulletText

                    objectName: "jdAnalysisBulletText"
                    Layout.fillWidth: true
                    text: bullet.modelData
                    textStyle: AppTextStyle.BodyMedium
                    wrapMode: Text.Wrap
                }
            }
        }

        JdAnalysisSignalRow {
            objectName: "jdAnalysisGoodSignal"
            Layout.fillWidth: true
            visible: root.block.goodSignal.length > 0
            //% "Good signal"
            label: qsTrId("jd_analysis_good_signal")
            tone: AppBadgeTone.Success
            text: root.block.goodSignal
        }

        JdAnalysisSignalRow {
            objectName: "jdAnalysisRiskSignal"
            Layout.fillWidth: true
            visible: root.block.riskSignal.length > 0
            //% "Risk signal"
            label: qsTrId("jd_analysis_risk_signal")
            tone: AppBadgeTone.Warning
            text: root.block.riskSignal
        }
    }
}
