import QtQuick
import QtQuick.Layouts
import Vantoro

// The row under the last resume while more pages wait: loading, or a retry when asking failed.
Item {
    id: root

    required property ResumeViewModel resumes

    implicitHeight: 64

    Spinner {
        objectName: "resumeListMoreLoading"
        anchors.centerIn: parent
        width: 22
        height: 22
        visible: !root.resumes.hasLaterPageError
        color: Theme.accent
    }

    AppButton {
        objectName: "resumeListMoreRetry"
        anchors.centerIn: parent
        visible: root.resumes.hasLaterPageError
        text: qsTrId("core_retry")
        variant: AppButtonVariant.Text
        dense: true
        onClicked: root.resumes.loadMoreThreads()
    }
}
