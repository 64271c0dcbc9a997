import QtQuick
import QtQuick.Layouts
import Vantoro

// The professional-terms editor as a full page below the wide layout; going back asks first
// when edits would be lost.
Rectangle {
    id: root

    required property InterviewHotwordEditorModel viewModel

    objectName: "hotwordEditorPage"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            title: qsTrId("hotword_editor_title")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.requestClose()
        }

        InterviewHotwordEditor {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            model: root.viewModel
        }
    }
}
