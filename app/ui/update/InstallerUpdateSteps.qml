import QtQuick
import QtQuick.Layouts
import Vantoro

// Where an edition's own installer download stands: one line, in the error colour after a
// failure, and its bar.
ColumnLayout {
    id: steps

    required property InstallerUpdateBody body

    objectName: "installerUpdateSteps"
    spacing: Theme.spacingSm

    AppText {
        objectName: "installerUpdateStatus"
        visible: text.length > 0
        text: steps.body.status
        color: steps.body.isError ? Theme.danger : Theme.textColors[textStyle]
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    AppProgressBar {
        objectName: "installerUpdateProgress"
        visible: steps.body.showProgress
        value: steps.body.progress
        indeterminate: steps.body.indeterminate
        Layout.fillWidth: true
    }

    Component.onCompleted: Qt.callLater(steps.body.start)
}
