import QtQuick
import QtQuick.Controls
import Vantoro

// The placeholder card until a partial resume arrives, then the resume as it is written,
// read-only.
Item {
    id: root

    required property AsyncResumeImportScreenModel viewModel
    property real placeholderMaximumWidth: 520
    property int layout: ResumeViewLayout.Compact

    objectName: "resume-import-preview-area"

    Flickable {
        anchors.fill: parent
        visible: !root.viewModel.hasVisiblePreview
        contentHeight: skeleton.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: AppScrollBar {}

        ResumeImportPreviewSkeleton {
            id: skeleton

            width: Math.min(root.placeholderMaximumWidth, root.width - 32)
            x: (root.width - width) / 2
        }
    }

    // Made once the first partial resume arrives; the view itself fills what it is placed in.
    Loader {
        anchors.fill: parent
        active: root.viewModel.previewController !== null
        visible: root.viewModel.hasVisiblePreview

        sourceComponent: ResumeView {
            objectName: "resume-import-live-preview"
            controller: root.viewModel.previewController
            layout: root.layout
        }
    }
}
