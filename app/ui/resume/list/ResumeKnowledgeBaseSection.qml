import QtQuick
import QtQuick.Layouts
import Vantoro

// The knowledge base's entry on narrow windows.
ColumnLayout {
    id: root

    required property ResumeListScreenModel screen

    spacing: 0

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 16
        //% "Knowledge base"
        text: qsTrId("resume_list_knowledge_section")
        textStyle: AppTextStyle.TitleSmall
    }

    ResumeKnowledgeBaseRow {
        Layout.fillWidth: true
        screen: root.screen
    }
}
