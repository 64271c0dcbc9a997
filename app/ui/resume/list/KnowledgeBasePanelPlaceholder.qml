import QtQuick
import QtQuick.Layouts
import Vantoro

// The wide layout's knowledge-base panel until the knowledge base is part of the app.
AppCard {
    id: root

    required property ResumeListScreenModel screen

    objectName: "knowledgeBasePanelPlaceholder"

    ColumnLayout {
        width: root.availableWidth
        spacing: 8

        AppText {
            Layout.fillWidth: true
            text: "KnowledgeBasePanel"
            color: Theme.mutedText
        }

        ResumeKnowledgeBaseRow {
            Layout.fillWidth: true
            screen: root.screen
        }
    }
}
