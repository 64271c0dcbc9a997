import QtQuick
import Vantoro

// A job-description route's page: the screen of this visit.
Item {
    id: root

    required property JdAnalysisRouteHost viewModel

    JdAnalysisScreen {
        anchors.fill: parent
        screen: root.viewModel.screen
    }
}
