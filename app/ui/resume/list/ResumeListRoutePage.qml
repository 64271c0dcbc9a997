import QtQuick
import Vantoro

// The "/resumes" page: the materials screen of this visit.
Item {
    id: root

    required property ResumeListRouteHost viewModel

    ResumeListScreen {
        anchors.fill: parent
        viewModel: root.viewModel.screen
    }
}
