import QtQuick
import QtQuick.Templates as T
import Vantoro

// "Resend" once the countdown has run out, the seconds left until then otherwise; in the
// accent colour when nothing remains, grey while counting.
T.AbstractButton {
    id: root

    required property int remainingSeconds
    property real pixelSize: 15
    //% "Resend"
    readonly property string resendText: qsTrId("auth_resend")
    //% "Resend code in %1 seconds"
    readonly property string countingText: qsTrId("auth_resend_in_seconds")

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(36, implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    focusPolicy: Qt.StrongFocus
    Accessible.name: label.text

    contentItem: Text {
        id: label

        objectName: "resendLabel"
        text: root.remainingSeconds < 1 ? root.resendText : root.countingText.arg(root.remainingSeconds)
        font: Theme.scaled.font(root.pixelSize, Font.Medium)
        color: root.remainingSeconds < 1 ? Theme.accent : Theme.hint
        opacity: root.enabled || root.remainingSeconds > 0 ? 1 : 0.45
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    background: FlatButtonBackground {
        host: root
        color: Theme.accent
        radius: 6
    }
}
