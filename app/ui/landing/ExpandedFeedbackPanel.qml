import QtQuick
import QtQuick.Layouts
import Vantoro

// The wide landing page's voices: the first two, as rows without avatars.
LandingSection {
    id: root

    required property var voices

    ruleAbove: true
    title: qsTrId("landing_voices_title")

    Repeater {
        model: root.voices.slice(0, 2)

        ColumnLayout {
            id: row

            required property var modelData
            required property int index

            objectName: "expandedVoiceRow"
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                AppText {
                    Layout.fillWidth: true
                    font: Theme.scaled.font(16, Font.DemiBold)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: row.modelData.role
                }

                AppBadge {
                    tone: AppBadgeTone.Accent
                    text: row.modelData.pay
                }
            }

            AppText {
                Layout.fillWidth: true
                textStyle: AppTextStyle.BodyMedium
                color: Theme.mutedText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
                text: row.modelData.quote
            }

            AppBadge {
                tone: AppBadgeTone.Success
                iconName: "check"
                text: qsTrId("landing_verified_user")
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 4
                implicitHeight: 1
                color: Theme.line
                visible: row.index === 0
            }
        }
    }
}
