import QtQuick
import QtQuick.Layouts
import Vantoro

// The panel's header: the book tile, the title with the item count and what the base is for,
// and the buttons, beside the title on a wide panel and under it on a narrow one.
GridLayout {
    id: root

    required property KnowledgeBasePanelModel panel
    // The whole panel's width: the header's own is only known while it is being laid out.
    required property real panelWidth
    readonly property KnowledgeBaseViewModel knowledgeBase: panel.knowledgeBase
    readonly property bool wide: panel.isWideHeader(panelWidth)

    objectName: "knowledgeBasePanelHeader"
    columnSpacing: 14
    rowSpacing: 12

    Rectangle {
        Layout.row: 0
        Layout.column: 0
        Layout.preferredWidth: 42
        Layout.preferredHeight: 42
        Layout.leftMargin: 20
        Layout.topMargin: 18
        Layout.bottomMargin: root.wide ? 18 : 0
        Layout.alignment: Qt.AlignTop
        implicitWidth: 42
        implicitHeight: 42
        radius: 10
        color: Theme.tileFill
        border.width: 1
        border.color: Theme.line

        AppIcon {
            anchors.centerIn: parent
            name: "menu_book"
            size: 22
            color: Theme.accent
        }
    }

    ColumnLayout {
        Layout.row: 0
        Layout.column: 1
        Layout.fillWidth: true
        Layout.topMargin: 18
        Layout.rightMargin: root.wide ? 0 : 20
        Layout.bottomMargin: root.wide ? 18 : 0
        spacing: 4

        // The count goes under the title when both do not fit in one line.
        Flow {
            id: titleLine

            Layout.fillWidth: true
            spacing: 8

            AppText {
                objectName: "knowledgeBasePanelTitle"
                // Whole pixels: a fractional natural width lays the text out a hair too narrow,
                // and the title then loses all but its first letter to the ellipsis.
                width: Math.min(Math.ceil(implicitWidth), titleLine.width)
                text: qsTrId("knowledge_base_title")
                textStyle: AppTextStyle.TitleSmall
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            AppBadge {
                objectName: "knowledgeBasePanelCount"
                //% "%1 records"
                text: qsTrId("knowledge_base_count").arg(root.knowledgeBase.total)
            }
        }

        AppText {
            objectName: "knowledgeBasePanelSubtitle"
            Layout.fillWidth: true
            text: qsTrId("resume_list_knowledge_row_subtitle")
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    // The buttons stack, each on its own line, when the panel is too narrow for both side by side.
    GridLayout {
        id: actions

        readonly property real room: root.panelWidth - 40
        readonly property bool fitsOneRow: room >= Math.max(132, addButton.implicitWidth) + columnSpacing
                                           + Math.max(164, importButton.implicitWidth)

        objectName: "knowledgeBasePanelActions"
        Layout.row: root.wide ? 0 : 1
        Layout.column: root.wide ? 2 : 0
        Layout.columnSpan: root.wide ? 1 : 2
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        Layout.rightMargin: 20
        Layout.topMargin: root.wide ? 18 : 0
        Layout.bottomMargin: 18
        columns: root.wide || fitsOneRow ? 2 : 1
        columnSpacing: 10
        rowSpacing: 10

        AppButton {
            id: addButton

            objectName: "knowledgeBasePanelAdd"
            // At least as wide as the design asks; wider when the label needs it, and never past
            // the panel.
            Layout.minimumWidth: Math.min(132, actions.room)
            Layout.maximumWidth: actions.room
            Layout.alignment: Qt.AlignRight
            text: qsTrId("knowledge_base_add_item")
            iconName: "add"
            variant: AppButtonVariant.Secondary
            dense: true
            enabled: root.knowledgeBase.hasLoaded
            onClicked: root.panel.actions.addItem()
        }

        AppButton {
            id: importButton

            objectName: "knowledgeBasePanelImport"
            Layout.minimumWidth: Math.min(164, actions.room)
            Layout.maximumWidth: actions.room
            Layout.alignment: Qt.AlignRight
            text: importCue.label
            iconName: importCue.iconName
            dense: true
            enabled: importCue.enabled
            onClicked: importCue.activate()

            KnowledgeImportButtonCue {
                id: importCue

                viewModel: root.panel.imports
                onImportRequested: root.panel.importActions.importFile()
            }
        }
    }
}
