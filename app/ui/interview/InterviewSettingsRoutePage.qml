import QtQuick
import QtQuick.Layouts
import Vantoro

// The interview settings route: the settings screen (named until it arrives) under the
// panel that covers it while a handed-over resume loads or after it failed.
Rectangle {
    id: root

    required property InterviewSettingsRouteHost viewModel

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            visible: root.viewModel.canGoBack
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goBack()
        }

        AppText {
            objectName: "interviewSettingsScreenName"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacingLg
            textStyle: AppTextStyle.HeadlineSmall
            text: root.viewModel.screenName
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
    }

    ResumeHandoffPanel {
        anchors.fill: parent
        host: root.viewModel
    }
}
