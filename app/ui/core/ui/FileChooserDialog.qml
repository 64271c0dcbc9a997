import QtQuick
import QtQuick.Dialogs
import Vantoro

// The toolkit's file dialog behind the app's dialog host: it finishes with the picked file's
// address, or with nothing when cancelled.
Item {
    id: root

    required property FileChooserRequest viewModel

    signal finished(var result)

    function open() {
        if (root.viewModel.folder.toString().length > 0)
            dialog.currentFolder = root.viewModel.folder;
        dialog.open();
    }

    // The toolkit's dialog takes its colours from the window it opens in, and draws its chosen
    // file's name in the highlighted text colour on a pale tint of the highlight: white on pale
    // blue by default. While it is shown they are the theme's, ink on a tint of the accent.
    Binding {
        target: dialog.parentWindow
        when: dialog.visible
        property: "palette.highlight"
        value: Theme.accent
    }

    Binding {
        target: dialog.parentWindow
        when: dialog.visible
        property: "palette.highlightedText"
        value: Theme.ink
    }

    FileDialog {
        id: dialog

        objectName: "fileChooserDialog"
        title: root.viewModel.title
        nameFilters: root.viewModel.nameFilters
        fileMode: FileDialog.OpenFile
        onAccepted: root.finished(selectedFile)
        onRejected: root.finished(undefined)
    }
}
