import QtQuick
import QtQuick.Controls
import Vantoro

// The rows of the answer-prompt list: the default style's tile first where the model has
// one, then the user's prompts in order.
ListView {
    id: root

    required property AnswerPromptListModel viewModel
    property bool card: false

    objectName: "answerPromptList"
    clip: true
    spacing: card ? 10 : 0
    boundsBehavior: Flickable.StopAtBounds
    // The page's model may go a moment before the page.
    model: root.viewModel ? root.viewModel.rows : []
    ScrollBar.vertical: AppScrollBar {}

    header: Item {
        width: ListView.view.width
        height: visible ? defaultTile.implicitHeight + root.spacing : 0
        visible: root.viewModel ? root.viewModel.showsDefaultTile : false

        AnswerPromptRow {
            id: defaultTile

            objectName: "answerPromptDefault"
            width: parent.width
            //% "Default answer style"
            name: qsTrId("interview_session_default_prompt")
            //% "Use no additional answer requirements"
            description: qsTrId("interview_prompt_default_subtitle")
            current: root.viewModel ? root.viewModel.defaultCurrent : false
            idleIconName: "auto_awesome"
            editable: false
            card: root.card
            showsDivider: !root.card && root.count > 0
            onClicked: root.viewModel.select(-1)
        }
    }

    delegate: AnswerPromptRow {
        required property var modelData
        required property int index

        objectName: "answerPromptRow_" + index
        width: ListView.view.width
        name: modelData.name
        description: modelData.description
        current: modelData.current
        card: root.card
        showsDivider: !root.card && index < root.count - 1
        onClicked: root.viewModel.select(index)
        onEditRequested: root.viewModel.edit(index)
        onDeleteRequested: root.viewModel.remove(index)
    }
}
