import QtQuick
import Vantoro

AppBadge {
    required property PcRelayViewModel viewModel

    objectName: "pc-relay-status"
    text: viewModel.statusLabel
    tone: viewModel.statusTone
    iconName: viewModel.statusIcon
}
