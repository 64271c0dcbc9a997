import QtQuick
import QtQuick.Layouts
import Vantoro

// The shown attempt of a job-description screen: its header, then its report's sections, each
// a heading with its blocks; "Use for interview" only where `showUseAction` asks for it.
Item {
    id: root

    required property JdAnalysisScreenModel screen
    property bool showUseAction: false

    objectName: "jdAnalysisReport"
    implicitHeight: column.implicitHeight

    JdAnalysisReportPresenter {
        id: presenter

        screen: root.screen
        showUseAction: root.showUseAction
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 24

        JdAnalysisReportHeader {
            Layout.fillWidth: true
            title: presenter.title
            subtitle: presenter.subtitle
            statusLabel: presenter.statusLabel
            statusTone: presenter.statusTone
            hasUseAction: presenter.hasUseAction
            followNote: presenter.followNote
            onUseRequested: presenter.useForInterview()
            onRefreshRequested: presenter.resumeFollow()
        }

        Repeater {
            model: presenter.sections

            ColumnLayout {
                id: section

                required property string title
                required property var blocks

                objectName: "jdAnalysisSection"
                Layout.fillWidth: true
                spacing: 16

                RowLayout {
                    spacing: 10

                    Rectangle {
                        implicitWidth: 4
                        implicitHeight: sectionTitle.font.pixelSize
                        radius: 2
                        color: Theme.accent
                    }

                    AppText {
                        id: sectionTitle

                        objectName: "jdAnalysisSectionTitle"
                        text: section.title
                        textStyle: AppTextStyle.TitleMedium
                    }
                }

                Repeater {
                    model: section.blocks

                    JdAnalysisReportBlock {
                        required property var modelData

                        Layout.fillWidth: true
                        block: modelData
                    }
                }
            }
        }
    }
}
