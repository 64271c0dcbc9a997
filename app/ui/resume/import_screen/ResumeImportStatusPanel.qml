import QtQuick
import QtQuick.Layouts
import Vantoro

// Where the import stands: a title that screen readers announce when it changes, the step or
// the failure, and the upload and parsing bars while they mean something. A plain frame rather
// than a control, so that it is announced as an alert.
Rectangle {
    id: root

    required property AsyncResumeImportScreenModel viewModel
    readonly property color iconColor: viewModel.statusIcon === ResumeImportStatusIcon.Failed
        ? Theme.danger
        : viewModel.statusIcon === ResumeImportStatusIcon.Completed ? Theme.live : Theme.accent

    objectName: "resume-import-panel"
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.AlertMessage
    Accessible.name: viewModel.statusTitle

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            AppIcon {
                objectName: "resume-import-status-icon"
                Layout.alignment: Qt.AlignTop
                name: root.viewModel.statusIcon === ResumeImportStatusIcon.Failed
                    ? "error"
                    : root.viewModel.statusIcon === ResumeImportStatusIcon.Completed ? "check_circle" : "description"
                size: 24
                color: root.iconColor
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                RowLayout {
                    spacing: 8

                    AppText {
                        objectName: "resume-import-status"
                        text: root.viewModel.statusTitle
                        textStyle: AppTextStyle.TitleMedium
                    }

                    Spinner {
                        objectName: "resume-import-spinner"
                        visible: root.viewModel.working
                        color: Theme.accent
                    }
                }

                AppText {
                    objectName: "resume-import-detail"
                    Layout.fillWidth: true
                    text: root.viewModel.detailLine
                    color: root.viewModel.statusIcon === ResumeImportStatusIcon.Failed ? Theme.danger : Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }

        ResumeImportProgressRow {
            objectName: "resume-import-upload-progress"
            Layout.fillWidth: true
            visible: root.viewModel.showsProgressRows
            label: root.viewModel.uploadLabel
            kind: root.viewModel.uploadBar
            value: root.viewModel.uploadValue
            caption: root.viewModel.uploadCaption
        }

        ResumeImportProgressRow {
            objectName: "resume-import-parse-progress"
            Layout.fillWidth: true
            visible: root.viewModel.showsProgressRows
            label: root.viewModel.parseLabel
            kind: root.viewModel.parseBar
            value: root.viewModel.parseValue
            caption: root.viewModel.parseCaption
        }
    }
}
