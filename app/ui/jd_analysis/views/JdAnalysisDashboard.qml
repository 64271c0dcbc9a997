import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The narrow layout's start: what the page does, the way to a new analysis and the user's
// earlier analyses; pulled down, it loads the list again.
JdAnalysisPageScroll {
    id: root

    required property JdAnalysisScreenModel screen
    required property JdAnalysisCompactPresenter presenter

    objectName: "jdAnalysisDashboard"
    boundsBehavior: Flickable.DragOverBounds

    PullToRefresh {
        target: root
        refreshing: root.presenter.refreshing
        onRefreshRequested: root.presenter.refresh()
    }

    ColumnLayout {
        objectName: "jdAnalysisIntro"
        Layout.fillWidth: true
        spacing: 4

        AppText {
            Layout.fillWidth: true
            text: qsTrId("jd_analysis_screen_title")
            textStyle: AppTextStyle.HeadlineSmall
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            //% "Extract role requirements, validation points, and interview preparation focus."
            text: qsTrId("jd_analysis_screen_intro")
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }

    AppButton {
        objectName: "jdAnalysisNew"
        Layout.fillWidth: true
        //% "New analysis"
        text: qsTrId("jd_analysis_screen_new")
        iconName: "add"
        enabled: root.screen.canCreateNew
        onClicked: root.screen.createNew()
    }

    JdAnalysisHistoryList {
        Layout.fillWidth: true
        screen: root.screen
        presenter: root.presenter
    }
}
