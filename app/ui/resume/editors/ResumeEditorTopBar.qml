import QtQuick
import Vantoro

// The top bar of an editor page: its title, the back arrow and "Save", with the delete tile
// before "Save" where the page may delete.
GlobalAppBar {
    id: root

    required property ResumeEditorPageModel viewModel
    property bool showsDelete: false

    signal deleteRequested()

    title: viewModel.title
    showBackButton: true
    bottomLine: true
    onBackRequested: viewModel.goBack()

    ResumeEditorDeleteButton {
        objectName: "resumeEditorDelete"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsDelete
        onClicked: root.deleteRequested()
    }

    AppButton {
        objectName: "resumeEditorSave"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("core_save")
        variant: AppButtonVariant.Text
        dense: true
        onClicked: root.viewModel.save()
    }
}
