import QtQuick
import QtQuick.Layouts
import Vantoro

// The page of a screen that is not part of the app yet: it shows the screen's name.
Rectangle {
    id: root

    required property RoutePlaceholderModel viewModel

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
            objectName: "routePlaceholderName"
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
}
