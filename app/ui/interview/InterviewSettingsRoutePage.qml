import QtQuick
import Vantoro

// The interview settings route: the settings screen under the panel that covers it while a
// handed-over resume loads or after it failed.
Item {
    id: root

    required property InterviewSettingsRouteHost viewModel

    Binding {
        target: root.viewModel.actions
        property: "usesExpandedContent"
        value: root.AppLayout.usesExpandedContent
    }

    InterviewSettingsScreen {
        anchors.fill: parent
        model: root.viewModel.screen
        canGoBack: root.viewModel.canGoBack
        onBackRequested: root.viewModel.goBack()
        onActionRequested: action => root.viewModel.actions.run(action)
    }

    ResumeHandoffPanel {
        anchors.fill: parent
        host: root.viewModel
    }
}
