import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The way into an interview: icon, title, chevron, the two modes and what the copilot does,
// all one tap target. Framed, it is a card of its own.
T.AbstractButton {
    id: root

    property bool framed: true

    objectName: "copilotFeatureEntry"
    padding: 16
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    //% "Interview Copilot"
    Accessible.name: qsTrId("copilot_feature_title")

    background: Rectangle {
        radius: 16
        color: root.framed ? Theme.surface : "transparent"
        border.width: root.framed ? 1 : 0
        border.color: Theme.strongLine

        FlatButtonBackground {
            anchors.fill: parent
            host: root
            radius: parent.radius
        }
    }

    contentItem: ColumnLayout {
        id: content

        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            IconTile {
                iconName: "mic"
            }

            AppText {
                objectName: "copilotFeatureTitle"
                Layout.fillWidth: true
                text: qsTrId("copilot_feature_title")
                textStyle: AppTextStyle.TitleMedium
                wrapMode: Text.Wrap
            }

            AppIcon {
                name: "arrow_forward_ios"
                size: 14
                color: Theme.hint
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            AppBadge {
                objectName: "copilotAutoModeBadge"
                //% "Auto Mode"
                text: qsTrId("copilot_badge_auto_mode")
                tone: AppBadgeTone.Accent
            }

            AppBadge {
                objectName: "copilotAdvancedModeBadge"
                //% "Advanced Mode"
                text: qsTrId("copilot_badge_advanced_mode")
                tone: AppBadgeTone.Neutral
            }
        }

        AppText {
            objectName: "copilotFeatureDescription"
            Layout.fillWidth: true
            //% "Real-time insights, tailored advice, instant feedback"
            text: qsTrId("copilot_feature_description")
            textStyle: AppTextStyle.BodyMedium
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }
}
