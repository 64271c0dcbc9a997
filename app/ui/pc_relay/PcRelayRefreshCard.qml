import QtQuick
import QtQuick.Layouts
import Vantoro

// Offers a new pairing code in place of one that can no longer be used.
PcRelayFramedBox {
    id: root

    required property PcRelayViewModel viewModel

    tone: AppBadgeTone.Warning

    AppButton {
        objectName: "pc-relay-refresh-pairing"
        Layout.alignment: Qt.AlignLeft
        text: "刷新二维码"
        iconName: "refresh"
        dense: true
        enabled: root.viewModel.actionEnabled
        onClicked: root.viewModel.refresh()
    }
}
