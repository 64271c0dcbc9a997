import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Covers the settings while a handed-over resume loads, and after it failed offers to try
// again, so an interview never starts with another resume than the one handed over.
Rectangle {
    id: root

    required property InterviewSettingsRouteHost host
    readonly property bool loading: host.resumeHandoffLoading
    readonly property bool failed: host.resumeHandoffFailed

    objectName: "resumeHandoffPanel"
    visible: loading || failed
    color: Qt.rgba(0, 0, 0, 0.32)

    // Nothing below is reachable while the panel shows.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    AppCard {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingXl, 360)
        padding: Theme.spacingXl

        ColumnLayout {
            width: parent.width
            spacing: Theme.spacingMd

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: root.loading
                running: root.loading
            }

            AppText {
                objectName: "resumeHandoffTitle"
                Layout.fillWidth: true
                textStyle: AppTextStyle.TitleMedium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.loading ? qsTrId("interview_settings_resume_loading")
                                   : qsTrId("interview_settings_resume_failed_title")
            }

            AppText {
                Layout.fillWidth: true
                visible: root.failed
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("interview_settings_resume_failed_body")
            }

            AppButton {
                objectName: "resumeHandoffRetry"
                Layout.fillWidth: true
                visible: root.failed
                text: qsTrId("core_retry")
                onClicked: root.host.retryResumeHandoff()
            }
        }
    }
}
