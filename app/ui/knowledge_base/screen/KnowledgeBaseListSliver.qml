import QtQuick
import QtQuick.Layouts
import Vantoro

// The knowledge items under the screen's heading: a spinner, the load failure or the empty
// text filling the rest of the view, else the rows with dividers between them and, while
// more pages exist, the row that loads the next one.
ColumnLayout {
    id: root

    required property KnowledgeBaseViewModel knowledgeBase
    required property KnowledgeBaseItemActions actions
    required property Flickable view
    // What is left of the view below the heading.
    property real restHeight: 240
    readonly property bool loading: knowledgeBase.load.running
    // A pull that succeeded after a failed first load shows the items it brought.
    readonly property bool failed: !loading && !knowledgeBase.hasLoaded
                                   && knowledgeBase.load.resultKind === Command.Error
    readonly property bool showsRows: !loading && !failed && knowledgeBase.items.count > 0

    objectName: "knowledge-base-list"
    spacing: 0

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: root.restHeight
        visible: !root.showsRows

        Spinner {
            objectName: "knowledgeBaseListSpinner"
            anchors.centerIn: parent
            visible: root.loading
            implicitWidth: 28
            implicitHeight: 28
            color: Theme.accent
        }

        ErrorIndicator {
            objectName: "knowledgeBaseListError"
            anchors.centerIn: parent
            width: Math.min(parent.width, 360)
            visible: root.failed
            onRetry: root.knowledgeBase.load.execute()
        }

        AppText {
            objectName: "knowledgeBaseListEmpty"
            anchors.centerIn: parent
            visible: !root.loading && !root.failed
            //% "No knowledge items yet"
            text: qsTrId("knowledge_base_empty")
            textStyle: AppTextStyle.BodyLarge
            color: Theme.mutedText
        }
    }

    Repeater {
        model: root.showsRows ? root.knowledgeBase.items : null

        delegate: ColumnLayout {
            id: entry

            required property int index
            required property string pairId
            required property string question
            required property string answerPreview

            Layout.fillWidth: true
            spacing: 0

            AppListDivider {
                objectName: "knowledgeBaseDivider"
                Layout.fillWidth: true
                visible: entry.index > 0
            }

            AppListRow {
                objectName: "knowledgeBaseRow"
                Layout.fillWidth: true
                iconName: "question_answer"
                title: entry.question
                subtitle: entry.answerPreview
                tappable: true
                onClicked: root.actions.openItem(entry.pairId)
                trailing: KnowledgeBaseItemMenuButton {
                    onDeleteRequested: root.actions.deleteItem(entry.pairId)
                }
            }
        }
    }

    KnowledgeBaseListFooter {
        Layout.fillWidth: true
        visible: root.showsRows && root.knowledgeBase.hasMorePages
        knowledgeBase: root.knowledgeBase
        view: root.view
    }
}
