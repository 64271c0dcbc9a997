import QtQuick
import QtQuick.Layouts
import Vantoro

// The personal information of the expanded document: avatar, the name in the serif display
// face, and a chip per contact detail.
RowLayout {
    id: root

    required property ResumeViewController controller

    spacing: 20

    ResumeAvatar {
        objectName: "resumeAvatar"
        Layout.alignment: Qt.AlignTop
        visible: root.controller.hasAvatar
        controller: root.controller
        diameter: 64
        initial: root.controller.expandedInitial
        initialFill: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
        initialColor: Theme.accent
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        Text {
            objectName: "resumeName"
            Layout.fillWidth: true
            text: root.controller.expandedName
            // Without this face on the machine the text falls back to another serif one.
            font.family: "SourceHanSerifSC"
            font.pixelSize: 30 * Theme.fontScale
            font.weight: Font.DemiBold
            color: Theme.ink
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        Flow {
            objectName: "resumeContactChips"
            Layout.fillWidth: true
            visible: root.controller.phone.length > 0 || root.controller.email.length > 0
                     || root.controller.other.length > 0
            spacing: 8

            ResumeChip {
                objectName: "resumePhoneChip"
                visible: text.length > 0
                iconName: "call"
                text: root.controller.phone
            }

            ResumeChip {
                objectName: "resumeEmailChip"
                visible: text.length > 0
                iconName: "mail"
                text: root.controller.email
            }

            ResumeChip {
                objectName: "resumeOtherChip"
                visible: text.length > 0
                iconName: "info"
                text: root.controller.other
            }
        }
    }
}
