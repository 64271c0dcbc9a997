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
