import QtQuick
import QtQuick.Layouts
import Vantoro

// The professional-terms editor over wide windows. A tap outside does nothing; closing asks
// first when edits would be lost.
AdaptiveAppDialog {
    id: root

    required property InterviewHotwordEditorModel viewModel

    objectName: "hotwordEditorDialog"
    //% "Edit professional terms"
    title: qsTrId("hotword_editor_title")
    iconName: "record_voice_over"
    maximumWidth: 720
    maximumHeight: 720
    barrierDismissible: false
    guardsClose: true
    onCloseRequested: root.viewModel.requestClose()

    Connections {
        target: root.viewModel

        function onCloseRequested(result) {
            root.closeWith(result);
        }
    }

    InterviewHotwordEditor {
        Layout.fillWidth: true
        Layout.preferredWidth: 620
        Layout.preferredHeight: 540
        model: root.viewModel
    }
}
