import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The wide layout's list of the user's analyses; a tap opens one in the workspace.
AppCard {
    id: root

    required property JdAnalysisScreenModel screen
    required property JdAnalysisWorkspacePresenter workspace

    objectName: "jdAnalysisHistoryRail"
    radius: 16
    padding: 12

    JdAnalysisAttemptListModel {
        id: attempts

        viewModel: root.screen.viewModel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4

            AppText {
                Layout.fillWidth: true
                text: qsTrId("jd_analysis_screen_history")
                textStyle: AppTextStyle.TitleMedium
            }

            AppIconButton {
                objectName: "jdAnalysisRailRefresh"
                iconName: "refresh"
                toolTip: qsTrId("jd_analysis_screen_refresh")
                onClicked: root.workspace.refresh()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "jdAnalysisRailLoading"
                anchors.centerIn: parent
                visible: root.workspace.isLoadingAttempts
                implicitWidth: 28
                implicitHeight: 28
                color: Theme.accent
            }

            AppText {
                objectName: "jdAnalysisRailEmpty"
                x: 4
                width: parent.width - 8
                visible: !root.workspace.isLoadingAttempts && attempts.count === 0
                text: qsTrId("jd_analysis_screen_history_empty")
                textStyle: AppTextStyle.BodyMedium
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }

            ListView {
                objectName: "jdAnalysisRailList"
                anchors.fill: parent
                visible: !root.workspace.isLoadingAttempts && attempts.count > 0
                clip: true
                spacing: 8
                boundsBehavior: Flickable.StopAtBounds
                model: attempts
                ScrollBar.vertical: AppScrollBar {}

                delegate: JdAnalysisRailAttemptTile {
                    required property var attemptId

                    objectName: "jdAnalysisRailTile-" + attemptId
                    width: ListView.view.width
                    onClicked: root.workspace.selectAttempt(attemptId)
                }
            }
        }
    }
}
