import QtQuick
import QtQuick.Layouts
import Vantoro

// The analysis history until the analysis screens are part of the app.
Rectangle {
    id: root

    required property ResumeAnalysisPlaceholderPage viewModel

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goBack()
        }

        ResumeAnalysisPlaceholderCard {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingLg
            screenName: root.viewModel.screenName
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
