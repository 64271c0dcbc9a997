import QtQuick
import Vantoro

// Opens the knowledge base.
AppListRow {
    required property ResumeListScreenModel screen

    objectName: "resumeListKnowledgeBase"
    iconName: "menu_book"
    //% "Manage knowledge base"
    title: qsTrId("resume_list_knowledge_row")
    //% "Matching keywords and reference answers the AI can draw on during interviews"
    subtitle: qsTrId("resume_list_knowledge_row_subtitle")
    tappable: true
    onClicked: screen.openKnowledgeBase()
}
