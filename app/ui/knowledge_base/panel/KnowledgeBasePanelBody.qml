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

    // One Tab stop for all the items, so Tab gets past them at once: the arrow keys, Home and
    // End choose an item, Enter opens it and the menu key (or Shift+F10) offers its menu.
    ListView {
        id: list

        function choose(index) {
            if (count === 0)
                return;
            currentIndex = Math.max(0, Math.min(count - 1, index));
            positionViewAtIndex(currentIndex, ListView.Contain);
        }

        objectName: "knowledgeBasePanelList"
        anchors.fill: parent
        visible: !root.empty
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        // Pulled down even while its rows are shorter than the view.
        flickableDirection: Flickable.VerticalFlick
        model: root.empty ? null : root.knowledgeBase.items
        keyNavigationEnabled: false
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("knowledge_base_title")
        onActiveFocusChanged: if (activeFocus) choose(currentIndex)
        Keys.onUpPressed: choose(currentIndex - 1)
        Keys.onDownPressed: choose(currentIndex + 1)
        Keys.onPressed: event => {
            if (!currentItem)
                return;
            if (event.key === Qt.Key_Home || event.key === Qt.Key_End)
                choose(event.key === Qt.Key_Home ? 0 : count - 1);
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                root.panel.actions.openItem(currentItem.pairId);
            else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)))
                currentItem.openMenu();
            else
                return;
            event.accepted = true;
        }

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

            function openMenu() {
                row.openMenu();
            }

            width: ListView.view.width

            Rectangle {
                objectName: "knowledgeBasePanelDivider"
                visible: entry.index > 0
                width: parent.width
                height: 1
                color: Theme.line
            }

            KnowledgeBasePanelRow {
                id: row

                width: parent.width
                pairId: entry.pairId
                question: entry.question
                answerPreview: entry.answerPreview
                keyboardCurrent: entry.ListView.isCurrentItem && entry.ListView.view.activeFocus
                onOpenRequested: {
                    entry.ListView.view.currentIndex = entry.index;
                    root.panel.actions.openItem(entry.pairId);
                }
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
