import QtQuick
import QtQuick.Layouts
import Vantoro

// The answer prompts as a full page, below the wide layout.
Rectangle {
    id: root

    required property AnswerPromptListModel viewModel

    objectName: "answerPromptListPage"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            showBackButton: true
            bottomLine: true
            title: qsTrId("interview_prompt_list_title")
            onBackRequested: root.viewModel.close()

            PromptIconButton {
                objectName: "answerPromptNew"
                iconName: "add"
                iconColor: Theme.ink
                toolTip: qsTrId("interview_prompt_new")
                onClicked: root.viewModel.create()
            }
        }

        AnswerPromptListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            viewModel: root.viewModel
            card: true
        }
    }
}
