import QtQuick
import QtQuick.Layouts
import Vantoro

// The keywords and the answer of an item being edited, bound to its editor.
ColumnLayout {
    id: root

    required property KnowledgeBaseItemEditor editor
    property int answerMinimumLines: 7
    property int answerGuidanceLines: 3
    readonly property Item firstField: keywords.field.field

    spacing: 20

    KnowledgeBaseItemField {
        id: keywords

        Layout.fillWidth: true
        fieldObjectName: "knowledgeBaseItemQuestion"
        //% "Matching keywords"
        label: qsTrId("knowledge_base_item_keywords")
        //% "e.g. recommendation system cold start"
        hint: qsTrId("knowledge_base_item_keywords_hint")
        //% "Use project names, tech stacks, experience keywords, and follow-up angles; full questions also work."
        guidance: qsTrId("knowledge_base_item_keywords_guidance")
        minimumLines: 3
        text: root.editor.question
        onEdited: text => root.editor.question = text
    }

    KnowledgeBaseItemField {
        Layout.fillWidth: true
        fieldObjectName: "knowledgeBaseItemAnswer"
        //% "Reference answer"
        label: qsTrId("knowledge_base_item_answer")
        //% "Include key facts, reasoning, examples, and citeable details."
        hint: qsTrId("knowledge_base_item_answer_hint")
        //% "The AI will use it after a keyword match and apply the current answer style."
        guidance: qsTrId("knowledge_base_item_answer_guidance")
        guidanceLines: root.answerGuidanceLines
        minimumLines: root.answerMinimumLines
        text: root.editor.answer
        onEdited: text => root.editor.answer = text
    }
}
