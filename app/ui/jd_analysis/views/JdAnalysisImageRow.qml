import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The upload button, the draft's screenshots after it, and a thin bar while they upload.
ColumnLayout {
    id: root

    required property JdAnalysisFormPresenter form
    property bool picking: false

    signal pickRequested()

    objectName: "jdAnalysisImageRow"
    spacing: 8

    Flow {
        Layout.fillWidth: true
        spacing: 8

        AppButton {
            objectName: "jdAnalysisUpload"
            variant: AppButtonVariant.Secondary
            dense: true
            iconName: "image"
            //% "Upload screenshot"
            text: qsTrId("jd_analysis_screen_upload")
            enabled: !root.form.hasUploadingImages && !root.picking
            onClicked: root.pickRequested()
        }

        JdAnalysisImageChips {
            width: parent.width
            form: root.form
        }
    }

    ProgressBar {
        id: progress

        objectName: "jdAnalysisUploadProgress"
        Layout.fillWidth: true
        visible: root.form.hasUploadingImages
        from: 0
        to: 1
        value: root.form.uploadProgress
        indeterminate: root.form.uploadProgress === 0
        //% "Uploading screenshots"
        Accessible.name: qsTrId("jd_analysis_screen_uploading")

        background: Rectangle {
            implicitHeight: 3
            radius: 1.5
            color: Theme.line
        }

        contentItem: Item {
            implicitHeight: 3
            clip: true

            Rectangle {
                objectName: "jdAnalysisUploadProgressFill"
                height: parent.height
                radius: 1.5
                color: Theme.accent
                width: progress.indeterminate ? parent.width / 3 : progress.visualPosition * parent.width

                // Not an Animator, as in Spinner: a stopped one could keep the window drawing.
                NumberAnimation on x {
                    running: progress.indeterminate && progress.visible
                    loops: Animation.Infinite
                    from: -progress.width / 3
                    to: progress.width
                    duration: 1200
                }
            }
        }
    }
}
