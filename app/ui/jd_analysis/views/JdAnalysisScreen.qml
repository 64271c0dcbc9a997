import QtQuick
import QtQuick.Layouts
import Vantoro

// The job-description page: the wide workspace at 980 and wider, else the page of the
// compact layout under its own app bar.
Rectangle {
    id: root

    required property JdAnalysisScreenModel screen
    readonly property bool wide: !compact.showsAppBar(width)

    objectName: "jdAnalysisScreen"
    color: Theme.pageBackground

    Component.onCompleted: screen.start()

    JdAnalysisCompactPresenter {
        id: compact

        screen: root.screen
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "jdAnalysisAppBar"
            Layout.fillWidth: true
            visible: !root.wide
            //% "JD Analysis"
            title: qsTrId("jd_analysis_screen_title")
            showBackButton: root.screen.hasBack
            bottomLine: true
            onBackRequested: root.screen.goBack()

            AppButton {
                objectName: "jdAnalysisUseForInterview"
                visible: compact.offersUseForInterview
                variant: AppButtonVariant.Text
                dense: true
                //% "Use for interview"
                text: qsTrId("jd_analysis_screen_use_for_interview")
                onClicked: root.screen.useCompactAttachment()
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.wide ? expandedView : compactView
        }
    }

    Component {
        id: compactView

        JdAnalysisCompactView {
            screen: root.screen
            presenter: compact
        }
    }

    Component {
        id: expandedView

        JdAnalysisExpandedView {
            screen: root.screen
        }
    }
}
