import QtQuick
import Vantoro

// A resume row's analysis status until the analysis screens are part of the app.
ResumeAnalysisPlaceholderCard {
    property var summary
    property bool loading

    signal activated

    implicitWidth: 160
    padding: 8
    screenName: "ResumeAnalysisStatusAction"
}
