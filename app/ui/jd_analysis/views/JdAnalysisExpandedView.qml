import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The job-description screen in wide windows: the workspace (the form, an attempt opening, or
// the shown attempt) scrolling on the left, the history rail on the right.
Item {
    id: root

    required property JdAnalysisScreenModel screen

    objectName: "jdAnalysisExpanded"

    // Only the picker has a way back in this layout.
    BackKeys {
        enabled: root.visible && root.screen.picksForInterview
        onActivated: root.screen.goBack()
    }

    JdAnalysisWorkspacePresenter {
        id: presenter

        screen: root.screen
    }

    ConstrainedContent {
        anchors.fill: parent
        maximumWidth: 1280

        RowLayout {
            anchors.fill: parent
            spacing: 24

            Flickable {
                id: scroll

                objectName: "jdAnalysisWorkspaceScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: column.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: AppScrollBar {}

                ColumnLayout {
                    id: column

                    // A gutter for the scroll bar.
                    width: scroll.width - 16
                    spacing: 24

                    ScreenHeader {
                        Layout.fillWidth: true
                        title: qsTrId("jd_analysis_screen_title")
                        subtitle: qsTrId("jd_analysis_screen_intro")

                        AppButton {
                            objectName: "jdAnalysisBack"
                            visible: root.screen.picksForInterview
                            variant: AppButtonVariant.Secondary
                            dense: true
                            iconName: "arrow_back"
                            text: qsTrId("core_back")
                            onClicked: root.screen.goBack()
                        }

                        AppButton {
                            objectName: "jdAnalysisNewAnalysis"
                            visible: presenter.view !== JdAnalysisWorkspacePresenter.Create
                            variant: AppButtonVariant.Secondary
                            dense: true
                            iconName: "add"
                            text: qsTrId("jd_analysis_screen_new")
                            onClicked: presenter.startNewAnalysis()
                        }

                        AppButton {
                            objectName: "jdAnalysisRefresh"
                            variant: AppButtonVariant.Secondary
                            dense: true
                            iconName: "refresh"
                            text: qsTrId("jd_analysis_screen_refresh")
                            onClicked: presenter.refresh()
                        }
                    }

                    JdAnalysisReportLoading {
                        Layout.fillWidth: true
                        visible: presenter.view === JdAnalysisWorkspacePresenter.Loading
                        title: presenter.loadingTitle
                        statusLabel: presenter.loadingStatusLabel
                        statusTone: presenter.loadingStatusTone
                    }

                    JdAnalysisCreateWorkspace {
                        Layout.fillWidth: true
                        visible: presenter.view === JdAnalysisWorkspacePresenter.Create
                        screen: root.screen
                    }

                    JdAnalysisReportView {
                        Layout.fillWidth: true
                        visible: presenter.view === JdAnalysisWorkspacePresenter.Report
                        screen: root.screen
                        showUseAction: true
                    }
                }
            }

            JdAnalysisHistoryRail {
                Layout.preferredWidth: 320
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                screen: root.screen
                workspace: presenter
            }
        }
    }
}
