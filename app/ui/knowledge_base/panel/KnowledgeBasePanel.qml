import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The knowledge base beside the resumes: the header with the count and the buttons, then the
// items, which can always be pulled down to reload.
AppCard {
    id: root

    required property KnowledgeBasePanelModel panel

    objectName: "knowledgeBasePanelView"
    padding: 0
    radius: 12

    Binding {
        target: root.panel.actions
        property: "usesDialogs"
        value: root.AppLayout.usesExpandedContent
    }

    Binding {
        target: root.panel.importActions
        property: "expanded"
        value: root.AppLayout.usesExpandedContent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        KnowledgeBasePanelHeader {
            Layout.fillWidth: true
            panel: root.panel
            panelWidth: root.width
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        // Scrolls on its own when the imports would leave the items too little room.
        Flickable {
            id: recentScroller

            objectName: "knowledgeBasePanelRecentScroll"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.availableHeight * 0.45)
            visible: recent.visible
            contentHeight: recent.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // In the section's side inset, clear of the cards.
            ScrollBar.vertical: AppScrollBar {}

            KnowledgeImportRecentSection {
                id: recent

                width: recentScroller.width
                viewModel: root.panel.imports
                listRowsForReady: false
                flushEdges: false
                maxItems: 3
                onOpenBatch: batchId => root.panel.importActions.openBatch(batchId)
                onUploadAgain: root.panel.importActions.importFile()
            }
        }

        KnowledgeBasePanelBody {
            Layout.fillWidth: true
            Layout.fillHeight: true
            panel: root.panel
        }
    }
}
