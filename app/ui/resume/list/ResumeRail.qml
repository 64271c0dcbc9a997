import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The resumes beside the knowledge base on wide windows.
ColumnLayout {
    id: root

    required property ResumeListScreenModel screen
    readonly property ResumeViewModel resumes: screen.resumes
    readonly property bool showsRows: resumes.isFirstPageLoaded && !resumes.hasFirstPageError

    objectName: "resumeRail"
    spacing: 0

    // The add button goes under the title when both do not fit in one row.
    GridLayout {
        id: header

        readonly property bool fitsOneRow: root.width >= railIcon.implicitWidth + railTitle.implicitWidth
                                           + Math.max(156, addButton.implicitWidth) + columnSpacing * 2

        Layout.fillWidth: true
        Layout.bottomMargin: 12
        columns: fitsOneRow ? 3 : 2
        columnSpacing: 12
        rowSpacing: 12

        IconTile {
            id: railIcon

            implicitWidth: 36
            implicitHeight: 36
            iconName: "description"
        }

        AppText {
            id: railTitle

            Layout.fillWidth: true
            text: qsTrId("resume_list_my_resumes")
            textStyle: AppTextStyle.TitleSmall
            elide: Text.ElideRight
        }

        AppButton {
            id: addButton

            objectName: "resumeListAdd"
            Layout.columnSpan: header.fitsOneRow ? 1 : 2
            Layout.alignment: Qt.AlignRight
            Layout.minimumWidth: Math.min(156, root.width)
            Layout.maximumWidth: root.width
            text: qsTrId("resume_list_add")
            iconName: "upload"
            variant: AppButtonVariant.Secondary
            dense: true
            loading: root.screen.creating
            onClicked: root.screen.addResume()
        }
    }

    AppListDivider {
        Layout.fillWidth: true
    }

    Flickable {
        id: scroller

        objectName: "resumeRailScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: AppScrollBar {
            id: scrollBar
        }

        ColumnLayout {
            id: rows

            // A gutter for the scroll bar while it shows, so it never lies over a row or a card.
            width: scroller.width - (scrollBar.size < 1.0 ? scrollBar.width : 0)
            spacing: 0

            ResumeImportStatusStrip {
                Layout.fillWidth: true
                Layout.topMargin: 12
                screen: root.screen
            }

            ResumeListState {
                Layout.fillWidth: true
                resumes: root.resumes
            }

            Repeater {
                model: root.showsRows ? root.resumes.threads : null

                delegate: ColumnLayout {
                    id: entry

                    required property int index
                    required property string threadId
                    required property string title
                    required property date updatedAt

                    Layout.fillWidth: true
                    spacing: 0

                    AppListDivider {
                        Layout.fillWidth: true
                        visible: entry.index > 0
                    }

                    ResumeRow {
                        Layout.fillWidth: true
                        screen: root.screen
                        resumeId: entry.threadId
                        title: entry.title
                        updatedAt: entry.updatedAt
                    }
                }
            }

            ResumeMoreRow {
                Layout.fillWidth: true
                resumes: root.resumes
                visible: root.showsRows && root.resumes.hasMorePages
            }
        }
    }
}
