import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The resumes to build the interview on: closes with a resume's id, or without a value for
// "Cancel", the close button or a tap outside. Scrolling near the end loads the next page.
AdaptiveAppDialog {
    id: root

    required property InterviewResumeChoiceModel viewModel

    objectName: "interviewResumeDialog"
    //% "Select Resume"
    title: qsTrId("interview_resume_dialog_title")
    iconName: "person_outline"
    maximumWidth: 560

    Item {
        Layout.fillWidth: true
        Layout.preferredWidth: 480
        implicitHeight: root.viewModel.listHeight(root.parent ? root.parent.height : 0)

        AppText {
            objectName: "resumeDialogEmpty"
            anchors.centerIn: parent
            visible: list.count === 0 && !root.viewModel.hasMore
            color: Theme.mutedText
            //% "No resumes available"
            text: qsTrId("interview_settings_no_resumes")
        }

        ListView {
            id: list

            objectName: "resumeDialogList"
            anchors.fill: parent
            visible: !(count === 0 && !root.viewModel.hasMore)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.viewModel
            ScrollBar.vertical: AppScrollBar {}

            function reportPosition() {
                root.viewModel.scrolled(contentY - originY, contentHeight, height);
            }

            onContentYChanged: reportPosition()
            // A list that does not fill its box cannot be scrolled to its end.
            onContentHeightChanged: reportPosition()
            onHeightChanged: reportPosition()

            delegate: ColumnLayout {
                id: entry

                required property int index
                required property string resumeId
                required property string title
                required property string updated
                required property bool selected

                width: ListView.view.width
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    visible: entry.index > 0
                    color: Theme.line
                }

                ChoiceRow {
                    objectName: "resumeRow_" + entry.index
                    Layout.fillWidth: true
                    title: entry.title
                    subtitle: entry.updated
                    selected: entry.selected
                    onClicked: root.closeWith(entry.resumeId)
                }
            }

            footer: Item {
                objectName: "resumeDialogMore"
                width: ListView.view.width
                height: root.viewModel.hasMore ? 56 : 0
                visible: root.viewModel.hasMore

                Spinner {
                    anchors.centerIn: parent
                    color: Theme.accent
                }
            }
        }
    }

    actions: AppButton {
        objectName: "resumeDialogCancel"
        //% "Cancel"
        text: qsTrId("core_cancel")
        variant: AppButtonVariant.Text
        dense: true
        onClicked: root.close()
    }
}
