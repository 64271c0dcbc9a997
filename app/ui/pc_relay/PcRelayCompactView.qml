import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The relay screen of narrow windows, in one scrolling column.
Flickable {
    id: root

    required property PcRelayViewModel viewModel

    objectName: "pc-relay-compact"
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column

        width: Math.min(720, root.width - 32)
        x: (root.width - width) / 2
        y: 24
        spacing: 20

        ScreenHeader {
            Layout.fillWidth: true
            title: root.viewModel.texts.title
            subtitle: root.viewModel.texts.compactSubtitle
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            PcRelayStatusBadge {
                viewModel: root.viewModel
            }

            Item {
                Layout.fillWidth: true
            }

            PcRelayActionButton {
                viewModel: root.viewModel
                dense: true
            }
        }

        PcRelayPairingSection {
            Layout.fillWidth: true
            viewModel: root.viewModel
            qrSide: Math.min(240, column.width - 48)
        }

        PcRelayMessage {
            viewModel: root.viewModel
        }

        PcRelayAudioPanel {
            visible: root.viewModel.canPreflightAudio
            viewModel: root.viewModel
        }

        PcRelayScreenshotPermissionPanel {
            visible: root.viewModel.canPreflightScreenshot
            viewModel: root.viewModel
        }

        PcRelayRule {}

        PcRelayHowItWorks {
            Layout.fillWidth: true
            viewModel: root.viewModel
        }
    }
}
