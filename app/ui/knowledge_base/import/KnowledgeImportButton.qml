import QtQuick
import QtQuick.Layouts
import Vantoro

// The knowledge base screen's import button: asks for a PDF when no import runs, cancels the
// upload while it prepares or sends, and waits, disabled, while the batch is created.
AppButton {
    id: root

    required property KnowledgeImportViewModel importViewModel

    signal importRequested()

    objectName: "knowledge-base-primary-import"
    expand: true
    text: cue.label
    iconName: cue.iconName
    enabled: cue.enabled
    onClicked: cue.activate()

    KnowledgeImportButtonCue {
        id: cue

        viewModel: root.importViewModel
        onImportRequested: root.importRequested()
    }
}
