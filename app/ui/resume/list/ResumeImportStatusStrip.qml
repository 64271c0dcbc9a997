import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The imports under way and the finished ones not yet put away, above the list. Its texts
// exist in Chinese only.
ColumnLayout {
    id: root

    required property ResumeListScreenModel screen

    objectName: "resumeImportStrip"
    visible: screen.importStrip.count > 0
    spacing: 8

    Repeater {
        model: root.screen.importStrip

        delegate: AppCard {
            id: row

            required property string requestId
            required property string label
            required property string iconName
            required property bool failed
            required property bool canDismiss
            required property bool canOpen

            objectName: "resume-import-" + requestId
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            // The content is laid over the whole card, so the card takes its height from it.
            implicitHeight: content.implicitHeight
            padding: 0
            Accessible.role: Accessible.Button
            Accessible.name: label

            T.AbstractButton {
                id: open

                objectName: "resumeImportOpen"
                anchors.fill: parent
                enabled: row.canOpen
                focusPolicy: row.canOpen ? Qt.StrongFocus : Qt.NoFocus
                onClicked: root.screen.openImportRow(row.requestId)

                background: FlatButtonBackground {
                    host: open
                    radius: 8
                }
            }

            RowLayout {
                id: content

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                spacing: 10

                AppIcon {
                    name: row.iconName
                    size: 20
                    color: row.failed ? Theme.danger : Theme.accent
                }

                AppText {
                    objectName: "resumeImportLabel"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    text: row.label
                    color: row.failed ? Theme.danger : Theme.ink
                    wrapMode: Text.Wrap
                }

                AppIconButton {
                    objectName: "resumeImportClose"
                    visible: row.canDismiss
                    iconName: "close"
                    toolTip: "关闭"
                    onClicked: root.screen.dismissImport(row.requestId)
                }
            }
        }
    }
}
