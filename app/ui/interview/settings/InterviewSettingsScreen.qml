import QtQuick
import QtQuick.Layouts
import Vantoro

// Where the user prepares a live interview and starts it: the wide layout from 980 logical
// pixels, the compact one below.
Rectangle {
    id: root

    required property InterviewSettingsScreenModel model
    property bool canGoBack: true

    signal backRequested()
    signal actionRequested(string action)

    objectName: "interviewSettingsScreen"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            visible: !AppLayout.usesExpandedContent
            Layout.fillWidth: true
            title: qsTrId("interview_settings_title")
            showBackButton: root.canGoBack
            bottomLine: true
            onBackRequested: root.backRequested()
        }

        ResponsiveViewBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true

            compact: InterviewSettingsCompactView {
                model: root.model
                onActionRequested: action => root.actionRequested(action)
            }

            expanded: InterviewSettingsExpandedView {
                model: root.model
                canGoBack: root.canGoBack
                onBackRequested: root.backRequested()
                onActionRequested: action => root.actionRequested(action)
            }
        }
    }
}
