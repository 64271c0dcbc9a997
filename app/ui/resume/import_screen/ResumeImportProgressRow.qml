import QtQuick
import QtQuick.Layouts
import Vantoro

// One step of the import: its name, a bar and the caption the bar is read as.
RowLayout {
    id: root

    property string label
    property int kind: ResumeImportBarKind.Measured
    property real value: 0
    property string caption

    spacing: 12

    AppText {
        Layout.preferredWidth: 72
        text: root.label
        textStyle: AppTextStyle.BodySmall
    }

    Rectangle {
        id: track

        objectName: "resume-import-progress-track"
        Layout.fillWidth: true
        implicitHeight: 6
        radius: 3
        color: Theme.line
        clip: true
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.label + " " + root.caption

        Rectangle {
            objectName: "resume-import-progress-fill"
            visible: root.kind !== ResumeImportBarKind.Indeterminate
            width: track.width * Math.max(0, Math.min(1, root.value))
            height: track.height
            radius: track.radius
            color: root.kind === ResumeImportBarKind.Done ? Theme.live : Theme.accent
        }

        // A segment running along the track while the step's length is unknown.
        Rectangle {
            id: runner

            visible: root.kind === ResumeImportBarKind.Indeterminate
            width: track.width * 0.3
            height: track.height
            radius: track.radius
            color: Theme.accent

            NumberAnimation on x {
                from: -runner.width
                to: track.width
                duration: 1200
                loops: Animation.Infinite
                running: runner.visible
            }
        }
    }

    AppText {
        objectName: "resume-import-progress-caption"
        Layout.preferredWidth: 48
        text: root.caption
        textStyle: AppTextStyle.BodySmall
        horizontalAlignment: Text.AlignRight
    }
}
