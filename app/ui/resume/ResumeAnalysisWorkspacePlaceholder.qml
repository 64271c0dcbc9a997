import QtQuick
import Vantoro

// The analysis tab until the analysis screens are part of the app.
Item {
    property QtObject viewModel
    property bool compact

    signal startInterviewRequested

    ResumeAnalysisPlaceholderCard {
        anchors.fill: parent
        anchors.margins: Theme.spacingLg
        screenName: "ResumeAnalysisWorkspaceView"
    }
}
