import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The panel's items: while nothing is listed, the first load's wait, its failure or the empty
// state; else the rows, which stay shown through later loads and can always be pulled down.
Item {
    id: root

    required property KnowledgeBasePanelModel panel
    readonly property KnowledgeBaseViewModel knowledgeBase: panel.knowledgeBase
    readonly property bool empty: knowledgeBase.items.count === 0
    readonly property bool loading: empty && knowledgeBase.load.running
    readonly property bool failed: empty && !loading && knowledgeBase.load.resultKind === Command.Error

    objectName: "knowledgeBasePanelBody"

    KnowledgeBasePanelMessage {
        objectName: "knowledgeBasePanelLoading"
        anchors.centerIn: parent
        visible: root.loading
    }

    ErrorIndicator {
        objectName: "knowledgeBasePanelError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 360)
        visible: root.failed
        onRetry: root.knowledgeBase.load.execute()
    }

    KnowledgeBaseEmptyState {
        anchors.fill: parent
        visible: root.empty && !root.loading && !root.failed
    }

    ListView {
        id: list

        objectName: "knowledgeBasePanelList"
        anchors.fill: parent
        visible: !root.empty
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        // Pulled down even while its rows are shorter than the view.
        flickableDirection: Flickable.VerticalFlick
        model: root.empty ? null : root.knowledgeBase.items
        keyNavigationEnabled: false

        ScrollBar.vertical: AppScrollBar {}

        PullToRefresh {
            target: list
            refreshing: root.knowledgeBase.isRefreshing
            onRefreshRequested: root.panel.actions.refresh()
        }

        delegate: Column {
            id: entry

            required property int index
            required property string pairId
            required property string question
            required property string answerPreview

            width: ListView.view.width

            Rectangle {
                objectName: "knowledgeBasePanelDivider"
                visible: entry.index > 0
                width: parent.width
                height: 1
                color: Theme.line
            }

            KnowledgeBasePanelRow {
                width: parent.width
                pairId: entry.pairId
                question: entry.question
                answerPreview: entry.answerPreview
                onOpenRequested: root.panel.actions.openItem(entry.pairId)
                onDeleteRequested: root.panel.actions.deleteItem(entry.pairId)
            }
        }

        footer: Column {
            width: list.width
            visible: root.knowledgeBase.hasMorePages
            height: visible ? implicitHeight : 0

            Rectangle {
                objectName: "knowledgeBasePanelDivider"
                width: parent.width
                height: 1
                color: Theme.line
            }

            KnowledgeBaseListFooter {
                width: parent.width
                knowledgeBase: root.knowledgeBase
                view: list
                showsLoadingText: true
            }
        }
    }
}
