import QtQuick
import QtQuick.Layouts
import Vantoro

// One user's voice on the narrow landing page: avatar, role and pay, the quote, and the
// verified mark.
AppCard {
    id: root

    required property var voice

    radius: 16
    borderColor: Theme.strongLine
    padding: 16

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Image {
                objectName: "voiceAvatar"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                source: root.voice.avatar
                sourceSize: Qt.size(88, 88)
                // Shown on the sign-in pages only: nothing keeps it once they are gone.
                cache: false
                smooth: true
                mipmap: true
            }

            AppText {
                objectName: "voiceRole"
                Layout.fillWidth: true
                font: Theme.scaled.font(16, Font.DemiBold)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.voice.role
            }

            AppBadge {
                objectName: "voicePay"
                tone: AppBadgeTone.Accent
                text: root.voice.pay
            }
        }

        Text {
            Layout.leftMargin: -2
            Layout.topMargin: -6
            Layout.bottomMargin: -20
            text: "\u201C"
            font: Theme.textFonts[AppTextStyle.DisplayMedium]
            color: Theme.accent
            textFormat: Text.PlainText
        }

        AppText {
            objectName: "voiceQuote"
            Layout.fillWidth: true
            textStyle: AppTextStyle.BodyMedium
            color: Theme.mutedText
            wrapMode: Text.Wrap
            lineHeight: 1.3
            text: root.voice.quote
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 1
            color: Theme.line
        }

        AppBadge {
            tone: AppBadgeTone.Success
            iconName: "check"
            //% "Verified user · offer confirmed"
            text: qsTrId("landing_verified_user")
        }
    }
}
