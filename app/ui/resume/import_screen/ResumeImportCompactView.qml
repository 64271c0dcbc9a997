import QtQuick
import QtQuick.Layouts
import Vantoro

// The import screen below the app bar in compact and medium windows: one centred column.
Item {
    id: root

    required property AsyncResumeImportScreenModel viewModel

    objectName: "resume-import-compact"

    ColumnLayout {
        objectName: "resume-import-content"
        width: Math.min(720, root.width)
        height: root.height
        x: (root.width - width) / 2
        spacing: 16

        ResumeImportStatusPanel {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            viewModel: root.viewModel
        }

        ResumeImportPreviewArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel
            placeholderMaximumWidth: 520
            layout: ResumeViewLayout.Compact
        }
    }
}
