import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Narrow windows: one scrolling column, pulled down to reload; the next page loads as the
// end of the list comes near.
ListView {
    id: list

    required property ResumeListScreenModel screen
    readonly property ResumeViewModel resumes: screen.resumes
    readonly property bool showsRows: resumes.isFirstPageLoaded && !resumes.hasFirstPageError

    function loadMoreWhenNearEnd() {
        if (showsRows && resumes.hasMorePages && !resumes.hasLaterPageError
                && contentY + height >= contentHeight + originY - 400)
            resumes.loadMoreThreads();
    }

    objectName: "resumeListCompact"
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    model: showsRows ? resumes.threads : null
    // Later, once: asking for a page changes what the model binding reads.
    onContentYChanged: Qt.callLater(loadMoreWhenNearEnd)
    onContentHeightChanged: Qt.callLater(loadMoreWhenNearEnd)
    onHeightChanged: Qt.callLater(loadMoreWhenNearEnd)

    ScrollBar.vertical: AppScrollBar {}

    PullToRefresh {
        target: list
        onRefreshRequested: list.resumes.resetThreads()
    }

    header: ResumeListColumn {
        width: list.width
        maximumWidth: list.AppLayout.compactContentMaxWidth

        ResumeKnowledgeBaseSection {
            Layout.fillWidth: true
            screen: list.screen
        }

        AppListDivider {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 16
        }

        ResumeListHeading {
            Layout.fillWidth: true
        }

        AppButton {
            objectName: "resumeListAdd"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            text: qsTrId("resume_list_add")
            iconName: "upload"
            expand: true
            loading: list.screen.creating
            onClicked: list.screen.addResume()
        }

        ResumeImportStatusStrip {
            Layout.fillWidth: true
            screen: list.screen
        }

        ResumeListState {
            Layout.fillWidth: true
            resumes: list.resumes
        }
    }

    delegate: ResumeListColumn {
        id: entry

        required property int index
        required property string threadId
        required property string title
        required property date updatedAt

        width: list.width
        maximumWidth: list.AppLayout.compactContentMaxWidth

        AppListDivider {
            Layout.fillWidth: true
            visible: entry.index > 0
        }

        ResumeRow {
            Layout.fillWidth: true
            screen: list.screen
            resumeId: entry.threadId
            title: entry.title
            updatedAt: entry.updatedAt
        }
    }

    footer: ResumeListColumn {
        width: list.width
        maximumWidth: list.AppLayout.compactContentMaxWidth

        ResumeMoreRow {
            Layout.fillWidth: true
            resumes: list.resumes
            visible: list.showsRows && list.resumes.hasMorePages
        }
    }
}
