import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The two capture modes, side by side from 620 wide, stacked below.
GridLayout {
    id: root

    // Advanced captures the computer's sound and the microphone; automatic the microphone only.
    required property bool advanced
    // Sent with the chosen mode, also when it is the current one.
    signal chosen(bool advanced)

    columns: width >= 620 ? 2 : 1
    columnSpacing: Theme.spacingMd
    rowSpacing: Theme.spacingMd

    Repeater {
        model: [
            { advanced: true, key: "advanced", title: "高级模式",
              description: "适用于在这台电脑上开启视频会议软件。请佩戴耳机，避免电脑声音被麦克风再次收录产生回音。" },
            { advanced: false, key: "automatic", title: "自动模式",
              description: "只调用系统麦克风收声。适用于用手机等其他设备进行电话面试，桌面端只监听麦克风。" }
        ]

        // A button, so Tab reaches each option and Space chooses it.
        delegate: T.AbstractButton {
            id: option

            required property var modelData
            readonly property bool current: root.advanced === modelData.advanced

            objectName: "captureMode_" + modelData.key
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            padding: Theme.spacingMd
            focusPolicy: Qt.StrongFocus
            onClicked: root.chosen(modelData.advanced)

            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.title
            Accessible.checkable: true
            Accessible.checked: current

            background: Rectangle {
                radius: Theme.radiusMd
                color: option.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06) : Theme.surface
                border.width: 1
                border.color: option.current ? Theme.accent : Theme.line

                FocusRing {
                    shown: option.visualFocus
                    controlRadius: parent.radius
                }
            }

            contentItem: RowLayout {
                spacing: Theme.spacingSm

                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    name: option.current ? "radio_button_checked" : "radio_button_unchecked"
                    color: option.current ? Theme.accent : Theme.mutedText
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacingXs

                    AppText {
                        Layout.fillWidth: true
                        text: option.modelData.title
                        font: Theme.scaled.font(15, Font.Medium)
                    }
                    AppText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: option.modelData.description
                        color: Theme.mutedText
                        font: Theme.scaled.font(13)
                    }
                }
            }
        }
    }
}
