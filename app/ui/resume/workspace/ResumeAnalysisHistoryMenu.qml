import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The record's analysis attempts, newest first, behind a history icon; choosing one shows it
// on the analysis tab.
AppIconButton {
    id: root

    required property ResumeDetailPanelModel viewModel

    objectName: "resumeDetailHistoryMenuButton"
    iconColor: Theme.ink
    round: false
    iconName: "history"
    accessibleName: viewModel.historyAccessibleName
    toolTip: qsTrId("resume_workspace_history")
    suppressToolTip: menu.visible
    enabled: viewModel.hasAttempts
    onClicked: {
        root.viewModel.historyMenuOpened();
        menu.openBelow();
    }

    ResumeWorkspaceMenu {
        id: menu

        objectName: "resumeDetailHistoryMenu"
        anchorItem: root
        implicitWidth: 340

        Repeater {
            model: root.viewModel.historyEntries

            T.ItemDelegate {
                id: entry

                required property int index
                required property var modelData

                objectName: "resumeDetailHistoryEntry_" + index
                Layout.fillWidth: true
                implicitHeight: Math.max(52, implicitContentHeight + topPadding + bottomPadding)
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                focusPolicy: Qt.StrongFocus
                text: modelData.title
                highlighted: modelData.current
                Accessible.role: Accessible.MenuItem
                Accessible.name: modelData.title + ", " + modelData.detail
                Accessible.checkable: true
                Accessible.checked: modelData.current
                onClicked: {
                    menu.close();
                    root.viewModel.showAttempt(modelData.attemptId);
                }

                contentItem: RowLayout {
                    spacing: 12

                    AppIcon {
                        objectName: "resumeDetailHistoryIcon"
                        Layout.alignment: Qt.AlignTop
                        name: entry.modelData.iconName
                        color: entry.modelData.color
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        AppText {
                            objectName: "resumeDetailHistoryTitle"
                            Layout.fillWidth: true
                            text: entry.modelData.title
                            font: Theme.scaled.font(14, entry.highlighted ? Font.Bold : Font.Medium)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }

                        AppText {
                            objectName: "resumeDetailHistoryDetail"
                            Layout.fillWidth: true
                            text: entry.modelData.detail
                            textStyle: AppTextStyle.BodySmall
                            color: Theme.hint
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }

                background: Rectangle {
                    radius: 6
                    color: entry.highlighted ? Theme.tileFill : "transparent"

                    FlatButtonBackground {
                        anchors.fill: parent
                        host: entry
                        radius: 6
                    }
                }
            }
        }
    }
}
