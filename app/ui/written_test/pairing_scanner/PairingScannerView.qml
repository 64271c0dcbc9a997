import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Vantoro

// The camera at full size under a dimmed frame, with the close, torch and paste controls.
Rectangle {
    id: root

    required property WrittenTestPairingScannerModel viewModel
    // The scan window: drawn only; codes are read anywhere in the picture.
    readonly property real windowSide: Math.max(160, Math.min(280, Math.min(width - 48, height - 280)))
    readonly property rect scanWindow: Qt.rect((width - windowSide) / 2, height / 2 - 12 - windowSide / 2,
                                               windowSide, windowSide)

    color: "black"

    VideoOutput {
        id: preview

        objectName: "written-test-pairing-camera-preview"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        Component.onCompleted: root.viewModel.attachPreview(preview)
    }

    Canvas {
        objectName: "written-test-pairing-scan-window"
        anchors.fill: parent
        // Redrawn only when the window moves or resizes.
        property rect drawn: root.scanWindow
        onDrawnChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.fillStyle = "#8F000000"
            context.beginPath()
            context.rect(0, 0, width, height)
            context.roundedRect(drawn.x, drawn.y, drawn.width, drawn.height, 16, 16)
            context.fill("evenodd")
            context.strokeStyle = "white"
            context.lineWidth = 2
            context.beginPath()
            context.roundedRect(drawn.x, drawn.y, drawn.width, drawn.height, 16, 16)
            context.stroke()
        }
    }

    RowLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 12

        RoundButton {
            objectName: "written-test-pairing-scanner-close"
            //% "Close"
            Accessible.name: qsTrId("core_close")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            icon.source: ""
            onClicked: root.viewModel.cancel()
            contentItem: AppIcon { name: "close"; size: 22; color: "white" }
            background: Rectangle { radius: 20; implicitWidth: 40; implicitHeight: 40; color: "#66000000" }
        }

        AppText {
            Layout.fillWidth: true
            //% "Scan to connect"
            text: qsTrId("pairing_scanner_title")
            textStyle: AppTextStyle.TitleSmall
            color: "white"
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        x: 24
        width: parent.width - 48
        y: root.scanWindow.y + root.scanWindow.height + 20
        spacing: 12

        AppText {
            Layout.fillWidth: true
            //% "Place the Vantoro pairing QR code from the computer inside the frame"
            text: qsTrId("pairing_scanner_hint")
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Rectangle {
            objectName: "written-test-pairing-invalid-qr"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            visible: root.viewModel.invalidCodeShown
            implicitWidth: banner.implicitWidth + 24
            implicitHeight: banner.implicitHeight + 16
            radius: 8
            color: Theme.danger

            AppText {
                id: banner

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 24)
                text: root.viewModel.invalidCodeText
                color: "white"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: root.viewModel.phase === WrittenTestPairingScannerModel.Completing
            spacing: 8

            Spinner {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                color: "white"
            }

            AppText {
                objectName: "written-test-pairing-accepted"
                //% "Recognized. Returning…"
                text: qsTrId("pairing_scanner_accepted")
                color: "white"
            }
        }
    }

    RowLayout {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 32
        spacing: 16

        RoundButton {
            objectName: "written-test-pairing-scanner-torch"
            enabled: root.viewModel.torchEnabled
            Accessible.name: root.viewModel.torchTooltip
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: root.viewModel.toggleTorch()
            contentItem: AppIcon {
                name: root.viewModel.torchOn ? "flashlight_off" : "flashlight_on"
                size: 24
                color: "white"
                opacity: parent.enabled ? 1 : 0.45
            }
            background: Rectangle { radius: 24; implicitWidth: 48; implicitHeight: 48; color: "#66000000" }
        }

        Button {
            objectName: "written-test-pairing-scanner-paste"
            enabled: root.viewModel.pasteEnabled
            onClicked: root.viewModel.showPasteFallback()
            contentItem: AppText {
                //% "Can't scan? Paste pairing address"
                text: qsTrId("pairing_scanner_paste_action")
                color: "white"
                verticalAlignment: Text.AlignVCenter
                opacity: parent.enabled ? 1 : 0.45
            }
            background: Rectangle {
                implicitHeight: 44
                radius: 22
                color: "transparent"
                border.color: "white"
                border.width: 1
            }
            leftPadding: 20
            rightPadding: 20
        }
    }

    Spinner {
        anchors.centerIn: parent
        width: 40
        height: 40
        visible: root.viewModel.phase === WrittenTestPairingScannerModel.Starting
        color: "white"
    }

    Rectangle {
        objectName: "written-test-pairing-privacy-shield"
        anchors.fill: parent
        visible: root.viewModel.privacyShield
        color: "black"
    }
}
