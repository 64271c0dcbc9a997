import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One resume: its title, when it changed, its analysis status and its menu. Rows narrower than
// the list's rule put the status under the title.
Item {
    id: root

    required property ResumeListScreenModel screen
    required property string resumeId
    required property string title
    required property date updatedAt
    readonly property bool wide: screen.isWideRow(width)
    readonly property var summaries: screen.analysisSummaries

    objectName: "resumeRow-" + resumeId
    implicitHeight: layout.implicitHeight + 24
    Accessible.role: Accessible.Button
    Accessible.name: title

    T.AbstractButton {
        id: tap

        objectName: "resumeRowOpen"
        anchors.fill: parent
        focusPolicy: Qt.StrongFocus
        onClicked: root.screen.openResume(root.resumeId, false)

        background: FlatButtonBackground {
            host: tap
        }
    }

    GridLayout {
        id: layout

        anchors.fill: parent
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        columns: root.wide ? 4 : 3
        columnSpacing: 12
        rowSpacing: 8

        IconTile {
            Layout.row: 0
            Layout.column: 0
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            iconName: "description"
        }

        ColumnLayout {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            spacing: 2

            AppText {
                objectName: "resumeRowTitle"
                Layout.fillWidth: true
                text: root.title
                textStyle: AppTextStyle.TitleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "resumeRowUpdated"
                Layout.fillWidth: true
                text: root.screen.updatedLine(root.updatedAt)
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }

        Loader {
            id: status

            objectName: "resumeRowStatus"
            // In the narrow form the status sits alone on the second line, at its end.
            Layout.row: root.wide ? 0 : 1
            Layout.column: root.wide ? 2 : 0
            Layout.columnSpan: root.wide ? 1 : 3
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.minimumWidth: 140
            Layout.maximumWidth: 180
            source: root.screen.statusActionView
        }

        AppIconButton {
            id: menuButton

            objectName: "resumeRowMenu"
            Layout.row: 0
            Layout.column: root.wide ? 3 : 2
            Layout.alignment: Qt.AlignVCenter
            iconName: "more_vert"
            //% "More"
            toolTip: qsTrId("resume_list_more")
            suppressToolTip: menu.visible
            onClicked: menu.open()

            Menu {
                id: menu

                objectName: "resumeRowMenuPopup"
                y: menuButton.height
                // Kept off the window's edge when the row ends there.
                margins: 8

                MenuItem {
                    objectName: "resumeRowRename"
                    text: qsTrId("resume_list_rename")
                    onTriggered: root.screen.renameResume(root.resumeId, root.title)
                }
                DangerMenuItem {
                    objectName: "resumeRowDelete"
                    text: qsTrId("resume_list_delete")
                    onTriggered: root.screen.deleteResume(root.resumeId)
                }
            }
        }
    }

    Binding {
        target: status.item
        when: status.item !== null
        property: "summary"
        // Every refresh of the summaries announces itself through their loading state.
        value: {
            root.summaries.isLoading;
            return root.summaries.summaryFor(root.resumeId);
        }
    }

    Binding {
        target: status.item
        when: status.item !== null
        property: "loading"
        value: root.summaries.isLoading && !root.summaries.hasLoaded
    }

    Connections {
        target: status.item
        ignoreUnknownSignals: true

        function onActivated() {
            root.screen.openResume(root.resumeId, true);
        }
    }
}
