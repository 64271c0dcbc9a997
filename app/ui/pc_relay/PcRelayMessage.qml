import QtQuick
import QtQuick.Layouts
import Vantoro

// A start failure or the last screenshot failure.
AppText {
    required property PcRelayViewModel viewModel

    objectName: "pc-relay-message"
    Layout.fillWidth: true
    visible: text.length > 0
    text: viewModel.message
    color: Theme.danger
    wrapMode: Text.Wrap
}
