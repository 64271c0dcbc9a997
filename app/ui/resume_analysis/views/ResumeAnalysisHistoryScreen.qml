import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// All analyses of one resume, newest first; choosing one opens it in the analysis tab.
Rectangle {
    id: root

    required property ResumeAnalysisHistoryPage viewModel

    objectName: "resumeAnalysisHistory"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            //% "Analysis history"
            title: qsTrId("resume_analysis_view_history_title")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goBack()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "resumeAnalysisHistoryLoading"
                anchors.centerIn: parent
                implicitWidth: 28
                implicitHeight: 28
                visible: root.viewModel.isLoading && root.viewModel.isEmpty
                color: Theme.accent
            }

            AppText {
                objectName: "resumeAnalysisHistoryEmpty"
                anchors.centerIn: parent
                visible: !root.viewModel.isLoading && root.viewModel.isEmpty
                //% "No analysis history yet"
                text: qsTrId("resume_analysis_view_history_empty")
                textStyle: AppTextStyle.BodyLarge
                color: Theme.mutedText
            }

            ListView {
                id: list

                objectName: "resumeAnalysisHistoryList"
                anchors.fill: parent
                visible: !root.viewModel.isEmpty
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                topMargin: 8
                bottomMargin: 12
                model: root.viewModel.attempts
                keyNavigationEnabled: false
                ScrollBar.vertical: AppScrollBar {}

                delegate: Column {
                    id: entry

                    required property int index
                    required property var attemptId
                    required property string title
                    required property string statusLabel
                    required property string time
                    required property color dotColor
                    required property bool selected
                    readonly property string detail: time.length > 0 ? statusLabel + " · " + time : statusLabel

                    width: ListView.view.width

                    Rectangle {
                        visible: entry.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.line
                    }

                    T.AbstractButton {
                        id: row

                        objectName: "resumeAnalysisHistoryRow-" + entry.attemptId
                        width: parent.width
                        implicitHeight: Math.max(68, rowContent.implicitHeight + 24)
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: entry.title + ", " + entry.statusLabel + (entry.time.length > 0 ? ", " + entry.time : "")
                        Accessible.selected: entry.selected
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: root.viewModel.select(entry.attemptId)

                        background: Item {
                            Rectangle {
                                anchors.fill: parent
                                color: entry.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06)
                                                      : "transparent"
                            }

                            Rectangle {
                                anchors.fill: parent
                                color: Theme.ink
                                opacity: row.down ? 0.06 : row.hovered ? 0.03 : 0
                            }

                            FocusRing {
                                anchors.margins: 2
                                shown: row.visualFocus
                                controlRadius: 4
                            }
                        }

                        RowLayout {
                            id: rowContent

                            anchors.verticalCenter: parent.verticalCenter
                            x: 16
                            width: parent.width - 32
                            spacing: 12

                            Rectangle {
                                objectName: "resumeAnalysisHistoryDot"
                                implicitWidth: 8
                                implicitHeight: 8
                                radius: 4
                                color: entry.dotColor
                            }

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2

                                AppText {
                                    objectName: "resumeAnalysisHistoryTitle"
                                    Layout.fillWidth: true
                                    text: entry.title
                                    font: Theme.scaled.font(15, Font.DemiBold)
                                    color: Theme.ink
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }

                                AppText {
                                    objectName: "resumeAnalysisHistoryDetail"
                                    Layout.fillWidth: true
                                    text: entry.detail
                                    textStyle: AppTextStyle.BodySmall
                                    color: Theme.mutedText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }

                            AppIcon {
                                objectName: entry.selected ? "resumeAnalysisHistoryCheck" : "resumeAnalysisHistoryChevron"
                                name: entry.selected ? "check" : "chevron_right"
                                size: 20
                                color: entry.selected ? Theme.accent : Theme.hint
                            }
                        }
                    }
                }
            }
        }
    }
}
