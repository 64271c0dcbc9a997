import QtQuick
import QtQuick.Layouts
import Vantoro

// The page of "/": the greeting and the way into an interview, the service's announcement
// and the update banner, and in narrow windows the further tools. It starts its loads when
// first shown.
Rectangle {
    id: root

    required property InterviewHomeScreenModel viewModel
    // The sidebar holds the same entries in wider windows.
    readonly property bool showsMoreTools: !AppLayout.usesSidebarShell

    objectName: "interviewHomeScreen"
    color: Theme.pageBackground
    Component.onCompleted: viewModel.start()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "homeAppBar"
            visible: root.showsMoreTools
            Layout.fillWidth: true
            //% "Home"
            title: qsTrId("home_nav_home")
        }

        ResponsiveViewBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true

            compact: InterviewHomeCompactView {
                hero: heroPart
                versionNotices: noticesPart
                moreTools: moreToolsPart
                showsMoreTools: root.showsMoreTools
                downloadCard: downloadCardPart
                showsDownloadCard: root.viewModel.showsDownloadCard
            }

            expanded: InterviewHomeExpandedView {
                hero: heroPart
                versionNotices: noticesPart
                moreTools: moreToolsPart
                showsMoreTools: root.showsMoreTools
                downloadCard: downloadCardPart
                showsDownloadCard: root.viewModel.showsDownloadCard
            }
        }
    }

    Component {
        id: heroPart

        HomeHero {
            onStartInterview: root.viewModel.startInterview()
        }
    }

    Component {
        id: noticesPart

        HomeVersionNotices {
            viewModel: root.viewModel
        }
    }

    Component {
        id: moreToolsPart

        HomeMoreTools {
            showsWrittenTest: root.viewModel.showsWrittenTestTool
            onJdAnalysisTapped: root.viewModel.openJdAnalysis()
            onWrittenTestTapped: root.viewModel.startWrittenTest()
            onQuestionBankTapped: root.viewModel.openInterviewQuestions()
        }
    }

    Component {
        id: downloadCardPart

        CopilotClientDownloadPanel {
            objectName: "clientDownloadCard"
            onDownloadTapped: root.viewModel.openDownloadPage()
        }
    }
}
