import QtQuick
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

    // The recent imports sit between the divider and the items.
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

        KnowledgeBasePanelBody {
            Layout.fillWidth: true
            Layout.fillHeight: true
            panel: root.panel
        }
    }
}
