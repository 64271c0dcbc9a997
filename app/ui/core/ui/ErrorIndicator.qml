import QtQuick
import QtQuick.Layouts
import Vantoro

// Shown in place of content that failed to load.
ColumnLayout {
    id: root

    //% "Failed to load"
    property string message: qsTrId("core_load_failed")
    //% "Retry"
    property string retryLabel: qsTrId("core_retry")

    signal retry()

    spacing: 10

    RowLayout {
        // A nested layout fills its column unless told not to.
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width
        spacing: 10

        AppIcon {
            name: "error_outline"
            size: 24
            color: Theme.danger
        }

        AppText {
            objectName: "errorIndicatorMessage"
            // As wide as the message, so the row stays centred; wrapped only when it must.
            Layout.maximumWidth: root.width - 34
            textStyle: AppTextStyle.BodyLarge
            text: root.message
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    AppButton {
        objectName: "errorIndicatorRetry"
        Layout.alignment: Qt.AlignHCenter
        variant: AppButtonVariant.Danger
        text: root.retryLabel
        labelFont: Theme.textFonts[AppTextStyle.BodyMedium]
        onClicked: root.retry()
    }
}
