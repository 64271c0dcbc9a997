import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The import screen of wide windows: its own header with a square back button, a rule, the
// status panel and the preview, at most 1180 wide.
Item {
    id: root

    required property AsyncResumeImportScreenModel viewModel

    objectName: "resume-import-expanded"

    BackKeys {
        enabled: root.visible
        onActivated: root.viewModel.leave()
    }

    ColumnLayout {
        objectName: "resume-import-content"
        width: Math.min(1180, root.width - 64)
        height: root.height - 24
        x: (root.width - width) / 2
        y: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            T.AbstractButton {
                id: back

                objectName: "resume-import-back"
                implicitWidth: 40
                implicitHeight: 40
                focusPolicy: Qt.StrongFocus
                //% "Back"
                Accessible.name: qsTrId("core_back")
                onClicked: root.viewModel.leave()

                contentItem: AppIcon {
                    name: "arrow_back"
                    size: 18
                    color: Theme.ink
                }

                background: Rectangle {
                    radius: 8
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.line

                    FlatButtonBackground {
                        anchors.fill: parent
                        host: back
                    }
                }
            }

            AppText {
                objectName: "resume-import-title"
                Layout.fillWidth: true
                text: root.viewModel.title
                textStyle: AppTextStyle.HeadlineSmall
                elide: Text.ElideRight
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        ResumeImportStatusPanel {
            Layout.fillWidth: true
            viewModel: root.viewModel
        }

        ResumeImportPreviewArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel
            placeholderMaximumWidth: 760
            layout: ResumeViewLayout.Expanded
        }
    }
}
