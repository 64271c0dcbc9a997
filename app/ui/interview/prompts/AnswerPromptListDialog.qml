import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The answer prompts as a dialog; it closes when its model asks.
AdaptiveAppDialog {
    id: root

    required property AnswerPromptListModel viewModel

    objectName: "answerPromptListDialog"
    //% "Answer prompts"
    title: qsTrId("interview_prompt_list_title")
    iconName: "format_list_bulleted"
    maximumWidth: 640

    Connections {
        target: root.viewModel

        function onCloseRequested(result) {
            root.closeWith(result);
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredWidth: 560
        implicitHeight: root.viewModel.listHeight(AppLayout.windowHeight)

        ColumnLayout {
            objectName: "answerPromptListEmpty"
            anchors.centerIn: parent
            width: parent.width
            visible: !root.viewModel.showsDefaultTile && root.viewModel.rows.length === 0
            spacing: Theme.spacingSm

            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "info"
                size: 28
                color: Theme.hint
            }
            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.mutedText
                //% "No custom answer prompts yet"
                text: qsTrId("interview_prompt_list_empty")
            }
        }

        AnswerPromptListView {
            anchors.fill: parent
            viewModel: root.viewModel
            card: false
        }
    }

    actions: [
        AppButton {
            objectName: "answerPromptNew"
            variant: AppButtonVariant.Primary
            dense: true
            iconName: "add"
            //% "New prompt"
            text: qsTrId("interview_prompt_new")
            onClicked: root.viewModel.create()
        },
        AppButton {
            objectName: "answerPromptListClose"
            variant: AppButtonVariant.Text
            dense: true
            text: qsTrId("core_close")
            onClicked: root.viewModel.close()
        }
    ]
}
