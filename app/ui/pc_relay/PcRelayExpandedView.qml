import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The relay screen of wide windows: the service and its pairing on the left, the steps and
// guides on the right.
Flickable {
    id: root

    required property PcRelayViewModel viewModel

    objectName: "pc-relay-expanded"
    contentHeight: column.implicitHeight + 64
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    BackKeys {
        enabled: root.visible
        onActivated: root.viewModel.goBack()
    }

    ColumnLayout {
        id: column

        width: Math.min(1280, root.width - 64)
        x: (root.width - width) / 2
        y: 32
        spacing: 28

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            AppButton {
                objectName: "pc-relay-back"
                Layout.alignment: Qt.AlignTop
                variant: AppButtonVariant.Text
                iconName: "arrow_back"
                text: ""
                onClicked: root.viewModel.goBack()
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                AppText {
                    objectName: "pc-relay-title"
                    text: root.viewModel.texts.title
                    font: Theme.scaled.font(28, Font.Black)
                    color: Theme.ink
                }

                AppText {
                    Layout.fillWidth: true
                    text: root.viewModel.texts.expandedSubtitle
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 32

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 7
                Layout.alignment: Qt.AlignTop
                spacing: 20

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    IconTile {
                        Layout.alignment: Qt.AlignTop
                        iconName: "phonelink"
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        RowLayout {
                            spacing: 8

                            PcRelayStatusBadge {
                                viewModel: root.viewModel
                            }

                            AppText {
                                visible: root.viewModel.clientConnected
                                text: root.viewModel.texts.connectedText
                                color: Theme.live
                            }
                        }

                        AppText {
                            text: "电脑端转发服务"
                            font: Theme.scaled.font(18, Font.Bold)
                            color: Theme.ink
                        }

                        AppText {
                            Layout.fillWidth: true
                            text: root.viewModel.texts.serviceText
                            color: Theme.mutedText
                            wrapMode: Text.Wrap
                        }
                    }

                    PcRelayActionButton {
                        Layout.alignment: Qt.AlignTop
                        viewModel: root.viewModel
                    }
                }

                PcRelayAudioPanel {
                    visible: root.viewModel.canPreflightAudio
                    viewModel: root.viewModel
                }

                PcRelayScreenshotPermissionPanel {
                    visible: root.viewModel.canPreflightScreenshot
                    viewModel: root.viewModel
                }

                PcRelayPairingSection {
                    Layout.fillWidth: true
                    viewModel: root.viewModel
                }

                PcRelayMessage {
                    viewModel: root.viewModel
                }

                PcRelayRule {}

                RowLayout {
                    objectName: "pc-relay-capabilities"
                    Layout.fillWidth: true
                    spacing: 16

                    Repeater {
                        model: root.viewModel.texts.capabilities

                        PcRelayInfoBlock {
                            required property var modelData

                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            block: modelData
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.line
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                Layout.alignment: Qt.AlignTop
                spacing: 20

                PcRelayHowItWorks {
                    Layout.fillWidth: true
                    viewModel: root.viewModel
                }

                PcRelayRule {}

                Repeater {
                    model: root.viewModel.texts.guides

                    PcRelayInfoBlock {
                        required property var modelData

                        Layout.fillWidth: true
                        block: modelData
                    }
                }
            }
        }
    }
}
