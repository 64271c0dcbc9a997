import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The record's title over its last change; with more than one record, a drop-down of them
// that asks the host to switch.
Item {
    id: root

    required property ResumeDetailPanelModel viewModel
    readonly property ResumeWorkspace workspace: viewModel.workspace

    implicitWidth: Math.max(titleBlock.implicitWidth + (viewModel.canSwitch ? 32 : 0), 120)
    implicitHeight: Math.max(titleBlock.implicitHeight, 40)

    T.AbstractButton {
        id: switchButton

        objectName: "resumeDetailSwitch"
        anchors.fill: parent
        visible: root.viewModel.canSwitch
        enabled: !root.viewModel.busy
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.workspace.title
        Accessible.description: ToolTip.text
        //% "Switch resume"
        ToolTip.text: qsTrId("resume_workspace_switch")
        ToolTip.visible: hovered
        ToolTip.delay: 500
        onClicked: menu.openBelow()

        background: FlatButtonBackground {
            host: switchButton
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.viewModel.canSwitch ? 8 : 0
        anchors.rightMargin: root.viewModel.canSwitch ? 4 : 0
        spacing: 4

        ColumnLayout {
            id: titleBlock

            Layout.fillWidth: true
            // The drop-down mark follows the title, however short; whole pixels, as the layout
            // rounds a fractional width down.
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            AppText {
                objectName: "resumeDetailTitle"
                Layout.fillWidth: true
                text: root.workspace.title
                textStyle: AppTextStyle.TitleMedium
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "resumeDetailUpdatedAt"
                Layout.fillWidth: true
                text: root.workspace.updatedAtText
                textStyle: AppTextStyle.BodySmall
                color: Theme.hint
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        AppIcon {
            visible: root.viewModel.canSwitch && !root.viewModel.busy
            name: "expand_more"
            color: Theme.mutedText
        }

        Spinner {
            objectName: "resumeDetailSwitchSpinner"
            visible: root.viewModel.canSwitch && root.viewModel.busy
            color: Theme.mutedText
        }

        Item {
            Layout.fillWidth: true
        }
    }

    ResumeWorkspaceMenu {
        id: menu

        objectName: "resumeDetailSwitchMenu"
        anchorItem: switchButton

        Repeater {
            model: root.viewModel.records

            T.ItemDelegate {
                id: row

                required property int index
                required property var modelData

                objectName: "resumeDetailSwitchRow_" + index
                Layout.fillWidth: true
                implicitHeight: 44
                leftPadding: 12
                rightPadding: 12
                focusPolicy: Qt.StrongFocus
                text: modelData.title
                highlighted: modelData.current
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: modelData.current
                onClicked: {
                    menu.close();
                    root.viewModel.switchToRecord(index);
                }

                contentItem: RowLayout {
                    spacing: 8

                    AppText {
                        Layout.fillWidth: true
                        text: row.text
                        font: Theme.scaled.font(14, row.highlighted ? Font.Medium : Font.Normal)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    AppIcon {
                        objectName: "resumeDetailSwitchCheck"
                        visible: row.highlighted
                        name: "check"
                        size: 18
                        color: Theme.accent
                    }
                }

                background: FlatButtonBackground {
                    host: row
                    radius: 6
                }
            }
        }
    }
}
