import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One candidate: the check box, its title and the chevron; expanded, its two fields (side by
// side from 680 px, stacked below) and the excerpt it was taken from.
Rectangle {
    id: root

    required property KnowledgeImportReviewModel workspace
    required property int index
    required property string keywords
    required property string answer
    required property string evidence
    required property bool hasEvidence
    required property bool selected
    required property bool expanded
    required property string title
    required property string keywordsCounter
    required property string answerCounter
    required property bool keywordsOverLimit
    required property bool answerOverLimit
    readonly property bool rowEnabled: !workspace.saving

    // 0 the keywords, 1 the answer.
    function focusField(field) {
        if (details.item)
            details.item.focusField(field);
    }

    objectName: "knowledgeImportCandidateRow"
    implicitHeight: column.implicitHeight + 24
    color: selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.05) : Theme.surface

    Rectangle {
        width: parent.width
        height: 1
        visible: root.index > 0
        color: Theme.line
    }

    ColumnLayout {
        id: column

        x: 16
        y: 12
        width: parent.width - 32
        spacing: 0

        T.AbstractButton {
            id: header

            objectName: "knowledgeImportCandidateHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 8
            enabled: root.rowEnabled
            focusPolicy: Qt.StrongFocus
            Accessible.name: root.title
            onClicked: root.workspace.toggleExpanded(root.index)

            background: FlatButtonBackground {
                host: header
            }

            RowLayout {
                id: headerRow

                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                spacing: 12

                AgreementCheckBox {
                    objectName: "knowledgeImportCandidateCheck"
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 3
                    checked: root.selected
                    enabled: root.rowEnabled
                    Accessible.name: root.title
                    onCheckRequested: checked => root.workspace.setDraftSelected(root.index, checked)
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    AppText {
                        objectName: "knowledgeImportCandidateTitle"
                        Layout.fillWidth: true
                        text: root.title
                        textStyle: AppTextStyle.TitleSmall
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }

                    AppText {
                        Layout.fillWidth: true
                        //% "You can edit extracted results before saving"
                        text: qsTrId("knowledge_import_review_row_hint")
                        textStyle: AppTextStyle.BodySmall
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                    }
                }

                AppIcon {
                    Layout.alignment: Qt.AlignVCenter
                    name: root.expanded ? "expand_less" : "expand_more"
                    color: Theme.mutedText
                }
            }
        }

        Item {
            id: drawer

            Layout.fillWidth: true
            implicitHeight: root.expanded && details.item ? details.item.implicitHeight + 12 : 0
            visible: implicitHeight > 0
            clip: true

            Behavior on implicitHeight {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutCubic
                }
            }

            // Made while the row is open or closing, so closed rows hold no fields.
            Loader {
                id: details

                y: 12
                width: parent.width
                active: root.expanded || drawer.height > 0
                sourceComponent: detailsComponent
            }
        }
    }

    Component {
        id: detailsComponent

        ColumnLayout {
            function focusField(field) {
                (field === 0 ? keywordsField : answerField).takeFocus();
            }

            spacing: 12

            GridLayout {
                id: fields

                readonly property bool sideBySide: root.workspace.fieldsSideBySide(width)

                Layout.fillWidth: true
                columns: sideBySide ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12

                KnowledgeImportReviewField {
                    id: keywordsField

                    objectName: "knowledgeImportKeywords"
                    fieldObjectName: "knowledgeImportKeywordsInput"
                    Layout.fillWidth: true
                    Layout.preferredWidth: fields.sideBySide ? (fields.width - fields.columnSpacing) / 3 : fields.width
                    Layout.alignment: Qt.AlignTop
                    //% "Matching keywords"
                    label: qsTrId("knowledge_import_review_keywords")
                    counter: root.keywordsCounter
                    overLimit: root.keywordsOverLimit
                    minimumLines: 2
                    enabled: root.rowEnabled
                    initialText: root.keywords
                    edit: text => root.workspace.editKeywords(root.index, text)
                }

                KnowledgeImportReviewField {
                    id: answerField

                    objectName: "knowledgeImportAnswer"
                    fieldObjectName: "knowledgeImportAnswerInput"
                    Layout.fillWidth: true
                    Layout.preferredWidth: fields.sideBySide ? (fields.width - fields.columnSpacing) * 2 / 3
                                                             : fields.width
                    Layout.alignment: Qt.AlignTop
                    //% "Reference answer"
                    label: qsTrId("knowledge_import_review_answer")
                    counter: root.answerCounter
                    overLimit: root.answerOverLimit
                    minimumLines: 5
                    enabled: root.rowEnabled
                    initialText: root.answer
                    edit: text => root.workspace.editAnswer(root.index, text)
                }
            }

            AppText {
                visible: root.hasEvidence
                Layout.fillWidth: true
                //% "Source evidence"
                text: qsTrId("knowledge_import_review_evidence")
                font: Theme.scaled.font(13, Font.Bold)
                color: Theme.ink
            }

            AppText {
                objectName: "knowledgeImportCandidateEvidence"
                visible: root.hasEvidence
                Layout.fillWidth: true
                text: root.evidence
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
    }
}
