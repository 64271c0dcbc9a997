import QtQuick
import QtQuick.Layouts
import Vantoro

// The dashboard's earlier analyses under a heading with a refresh button: a spinner while
// they load, a card saying there are none, or a card with one row per analysis.
ColumnLayout {
    id: root

    required property JdAnalysisScreenModel screen
    required property JdAnalysisCompactPresenter presenter

    objectName: "jdAnalysisHistory"
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppText {
            Layout.fillWidth: true
            //% "History"
            text: qsTrId("jd_analysis_screen_history")
            textStyle: AppTextStyle.TitleSmall
            color: Theme.ink
            elide: Text.ElideRight
        }

        AppIconButton {
            objectName: "jdAnalysisHistoryRefresh"
            iconName: "refresh"
            //% "Refresh"
            toolTip: qsTrId("jd_analysis_screen_refresh")
            onClicked: root.presenter.refresh()
        }
    }

    Spinner {
        objectName: "jdAnalysisHistoryLoading"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        implicitWidth: 28
        implicitHeight: 28
        visible: root.presenter.historyLoading
        color: Theme.accent
    }

    AppCard {
        objectName: "jdAnalysisHistoryEmpty"
        Layout.fillWidth: true
        visible: !root.presenter.historyLoading && root.presenter.historyEmpty

        ColumnLayout {
            width: parent.width
            spacing: 4

            AppText {
                Layout.fillWidth: true
                //% "No JD analyses yet"
                text: qsTrId("jd_analysis_screen_history_empty")
                font: Theme.scaled.font(15, Font.DemiBold)
                color: Theme.ink
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                //% "After submitting a job description, results will appear here."
                text: qsTrId("jd_analysis_screen_history_empty_hint")
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
    }

    AppCard {
        objectName: "jdAnalysisHistoryRows"
        Layout.fillWidth: true
        visible: !root.presenter.historyLoading && !root.presenter.historyEmpty
        padding: 0

        Column {
            width: parent.width

            Repeater {
                model: JdAnalysisAttemptListModel {
                    viewModel: root.screen.viewModel
                }

                delegate: Column {
                    id: entry

                    required property int index
                    required property var attemptId
                    required property string title
                    required property string statusLabel

                    width: parent.width

                    AppListDivider {
                        width: parent.width
                        visible: entry.index > 0
                    }

                    AppListRow {
                        objectName: "jdAnalysisAttempt-" + entry.attemptId
                        width: parent.width
                        iconName: "work"
                        title: entry.title
                        subtitle: entry.statusLabel
                        tappable: root.screen.canOpenAttempt
                        onClicked: root.screen.openAttempt(entry.attemptId)
                    }
                }
            }
        }
    }
}
