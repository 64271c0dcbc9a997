import QtQuick
import QtQuick.Layouts
import Vantoro

// What the list shows instead of rows: loading, a failed first page, or no resume at all.
Item {
    id: root

    required property ResumeViewModel resumes
    readonly property bool loading: !resumes.isFirstPageLoaded
    readonly property bool failed: resumes.isFirstPageLoaded && resumes.hasFirstPageError
    readonly property bool empty: resumes.isFirstPageLoaded && !resumes.hasFirstPageError && resumes.threads.count === 0

    visible: loading || failed || empty
    implicitHeight: visible ? 160 : 0

    ColumnLayout {
        objectName: "resumeListLoading"
        anchors.centerIn: parent
        visible: root.loading
        spacing: 12

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 24
            implicitHeight: 24
            color: Theme.accent
        }

        AppText {
            Layout.alignment: Qt.AlignHCenter
            text: "正在加载中"
            color: Theme.mutedText
        }
    }

    ColumnLayout {
        objectName: "resumeListFailed"
        anchors.centerIn: parent
        visible: root.failed
        spacing: 12

        AppText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("core_load_failed")
        }

        AppButton {
            objectName: "resumeListRetry"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("core_retry")
            variant: AppButtonVariant.Secondary
            dense: true
            loading: root.resumes.load.running
            onClicked: root.resumes.load.execute()
        }
    }

    AppText {
        objectName: "resumeListEmpty"
        anchors.centerIn: parent
        visible: root.empty
        //% "No resumes available"
        text: qsTrId("resume_list_empty")
        color: Theme.mutedText
    }
}
