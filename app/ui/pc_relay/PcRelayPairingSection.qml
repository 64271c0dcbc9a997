import QtQuick
import QtQuick.Layouts
import Vantoro

// What the phone pairs with: nothing before the start, the code while it is unused, and once a
// phone has used it only a notice, so the code never reaches a later screenshot.
ColumnLayout {
    id: root

    required property PcRelayViewModel viewModel
    property real qrSide: 240

    spacing: 12

    PcRelayFramedBox {
        objectName: "pc-relay-secure-pairing-hidden"
        visible: root.viewModel.clientConnected
        tone: AppBadgeTone.Success
        iconName: "check_circle"
        title: root.viewModel.texts.pairedTitle
        text: root.viewModel.texts.pairedText
    }

    PcRelayRefreshCard {
        objectName: "pc-relay-secure-pairing-refresh-required"
        visible: root.viewModel.requiresSecurePairingRefresh
        viewModel: root.viewModel
        iconName: "link_off"
        title: "手机连接已断开"
        text: "为保护配对凭证，旧二维码不会再次显示。请刷新二维码后，在手机端重新扫码连接。"
    }

    PcRelayFramedBox {
        objectName: "pc-relay-pairing-placeholder"
        visible: !root.viewModel.hasEndpoint
        text: "启动服务后显示配对二维码"
    }

    Loader {
        Layout.fillWidth: true
        active: root.viewModel.hasEndpoint && !root.viewModel.clientConnected
                && !root.viewModel.requiresSecurePairingRefresh
        visible: active

        sourceComponent: PcRelaySecurePairingPanel {
            viewModel: root.viewModel
            qrSide: root.qrSide
        }
    }
}
