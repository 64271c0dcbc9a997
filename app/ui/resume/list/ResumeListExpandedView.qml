import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Wide windows: the knowledge base beside the resume rail, which loads every page at once.
Item {
    id: root

    required property ResumeListScreenModel screen
    readonly property ResumeViewModel resumes: screen.resumes

    objectName: "resumeListExpanded"

    Connections {
        target: root.resumes

        // The rail shows every row, so its next page is always in view.
        function onChanged() {
            if (root.resumes.isFirstPageLoaded && !root.resumes.hasFirstPageError && root.resumes.hasMorePages
                    && !root.resumes.hasLaterPageError)
                root.resumes.loadMoreThreads();
        }
    }

    ConstrainedContent {
        id: frame

        anchors.fill: parent
        maximumWidth: 1280

        ColumnLayout {
            anchors.fill: parent
            spacing: 20

            ScreenHeader {
                Layout.fillWidth: true
                title: qsTrId("home_nav_materials")
                subtitle: qsTrId("resume_list_caption")
            }

            RowLayout {
                id: columns

                // The rail gives up width to the knowledge base in the narrowest wide windows, so
                // neither column is squeezed below what its rows need.
                readonly property real railWidth: Math.min(380, (width - spacing * 2 - 1) * 0.45)

                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 24

                Loader {
                    objectName: "knowledgeBasePanel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    Component.onCompleted: setSource(root.screen.knowledgeBasePanelView, {"screen": root.screen})
                }

                Rectangle {
                    Layout.fillHeight: true
                    implicitWidth: 1
                    color: Theme.line
                }

                ResumeRail {
                    Layout.minimumWidth: columns.railWidth
                    Layout.maximumWidth: columns.railWidth
                    Layout.fillHeight: true
                    screen: root.screen
                }
            }
        }
    }
}
