import QtQuick
import QtQuick.Layouts
import Vantoro

// The pairing QR code with its countdown, and the pairing address hidden behind a copy button;
// an expired code gives way to a card that makes a new one.
ColumnLayout {
    id: root

    required property PcRelayViewModel viewModel
    property real qrSide: 240
    property bool fallbackOpen: false
    readonly property PairingCountdown countdown: root.viewModel.countdown
    readonly property bool besideNotes: AppLayout.windowWidth >= 1200

    spacing: 12

    // A new code closes the copy box; so does the old one expiring.
    Connections {
        target: root.viewModel

        function onPairingAddressChanged() { root.fallbackOpen = false }
    }

    Connections {
        target: root.countdown

        function onExpiredNow() { root.fallbackOpen = false }
    }

    PcRelayRefreshCard {
        objectName: "pc-relay-secure-pairing-expired"
        visible: root.countdown.expired
        viewModel: root.viewModel
        iconName: "qr_code"
        title: "二维码已过期"
        text: "短期配对凭证已失效。刷新后会停止并重新启动转发服务，生成新的二维码。"
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: !root.countdown.expired
        spacing: 12

        AppText {
            text: "用手机扫码连接"
            font: Theme.scaled.font(16, Font.Bold)
            color: Theme.ink
        }

        AppText {
            objectName: "pc-relay-scan-line"
            Layout.fillWidth: true
            text: root.viewModel.texts.scanLine
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.besideNotes ? 2 : 1
            columnSpacing: 20
            rowSpacing: 12

            PcRelayQrCode {
                objectName: "pc-relay-secure-pairing-qr"
                Layout.alignment: Qt.AlignTop
                side: root.qrSide
                text: root.viewModel.pairingAddress
                accessibleName: root.viewModel.texts.qrLabel
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 10

                AppBadge {
                    objectName: "pc-relay-pairing-countdown"
                    text: "二维码有效时间 " + root.countdown.label
                    tone: AppBadgeTone.Accent
                    iconName: "timer"
                }

                AppText {
                    Layout.fillWidth: true
                    text: "手机和电脑需连接同一个局域网。二维码包含短期配对凭证，请勿截图转发给他人。"
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }

        AppButton {
            objectName: "pc-relay-toggle-pairing-fallback"
            variant: AppButtonVariant.Text
            dense: true
            text: root.fallbackOpen ? "收起配对地址" : "无法扫码？复制配对地址"
            iconName: root.fallbackOpen ? "expand_less" : "content_copy"
            onClicked: root.fallbackOpen = !root.fallbackOpen
        }

        PcRelayFramedBox {
            objectName: "pc-relay-pairing-fallback"
            visible: root.fallbackOpen

            AppText {
                objectName: "pc-relay-redacted-address"
                Layout.fillWidth: true
                text: root.viewModel.redactedPairingAddress
                font: Theme.fixedFont(14)
                color: Theme.ink
                wrapMode: Text.WrapAnywhere
            }

            AppText {
                Layout.fillWidth: true
                text: "完整配对凭证已隐藏，仅在点击复制时写入剪贴板。"
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }

            AppButton {
                objectName: "pc-relay-copy-pairing-address"
                variant: AppButtonVariant.Secondary
                dense: true
                text: "复制"
                iconName: "content_copy"
                onClicked: root.viewModel.copyPairingAddress()
            }
        }
    }
}
