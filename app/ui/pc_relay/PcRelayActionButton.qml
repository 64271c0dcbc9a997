import QtQuick
import Vantoro

// Starts the relay, or stops it while it runs.
AppButton {
    id: root

    required property PcRelayViewModel viewModel

    objectName: "pc-relay-toggle"
    text: root.viewModel.actionLabel
    variant: root.viewModel.actionStops ? AppButtonVariant.Secondary : AppButtonVariant.Primary
    iconName: root.viewModel.actionStops ? "stop" : "play_arrow"
    loading: root.viewModel.actionBusy
    enabled: root.viewModel.actionEnabled
    onClicked: root.viewModel.toggle()
}
