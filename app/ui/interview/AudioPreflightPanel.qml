import QtQuick
import QtQuick.Layouts
import Vantoro

// The audio check before an interview: per source a live meter, a status chip and a hint, and
// one button to ask for permissions or to start the check. It holds no state: the interview
// settings and the desktop relay screen feed it. Its texts exist in Chinese only.
AppCard {
    id: root

    property bool permissionsReady
    property bool permissionsChecked
    property bool includesSystemAudio: true
    property bool systemPermissionGranted
    property bool microphonePermissionGranted
    property bool microphoneDevicePresent: true
    property bool isListening
    property bool systemSoundDetected
    property bool microphoneSoundDetected
    property real systemLevel
    property real microphoneLevel
    property string errorText
    // Replaces the line under the title that names what the mode checks.
    property string description
    // Shown under the header when set.
    property Component modeSelector

    signal requestPermissions
    signal startCheck

    objectName: "audioPreflightPanel"
    padding: Theme.spacingLg

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacingMd

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMd

            AppIcon {
                Layout.alignment: Qt.AlignTop
                name: "graphic_eq"
                color: Theme.accent
                size: 24
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs

                AppText {
                    Layout.fillWidth: true
                    text: "音频权限与检测"
                    textStyle: AppTextStyle.TitleMedium
                }
                AppText {
                    objectName: "audioPreflightDescription"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Theme.mutedText
                    text: root.description.length > 0 ? root.description
                        : root.includesSystemAudio ? "高级模式会同时检测电脑声音和麦克风。"
                                                   : "自动模式只检测系统麦克风。"
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            active: root.modeSelector !== null
            visible: active
            sourceComponent: root.modeSelector
        }

        AudioMeterRow {
            objectName: "audioPreflightSystem"
            Layout.fillWidth: true
            visible: root.includesSystemAudio
            label: "系统声音"
            systemRow: true
            permissionsChecked: root.permissionsChecked
            permissionGranted: root.systemPermissionGranted
            devicePresent: true
            isListening: root.isListening
            soundDetected: root.systemSoundDetected
            level: root.systemLevel
        }

        AppListDivider {
            Layout.fillWidth: true
            visible: root.includesSystemAudio
        }

        AudioMeterRow {
            objectName: "audioPreflightMicrophone"
            Layout.fillWidth: true
            label: "麦克风"
            systemRow: false
            permissionsChecked: root.permissionsChecked
            permissionGranted: root.microphonePermissionGranted
            devicePresent: root.microphoneDevicePresent
            isListening: root.isListening
            soundDetected: root.microphoneSoundDetected
            level: root.microphoneLevel
        }

        AppText {
            objectName: "audioPreflightError"
            Layout.fillWidth: true
            visible: root.errorText.length > 0
            wrapMode: Text.Wrap
            color: Theme.danger
            text: root.errorText
        }

        AppText {
            objectName: "audioPreflightListening"
            Layout.fillWidth: true
            visible: root.isListening
            wrapMode: Text.Wrap
            color: Theme.mutedText
            text: "正在监听当前模式需要的音频。没有声音时音量条会保持静止。"
        }

        AppButton {
            objectName: "audioPreflightButton"
            Layout.fillWidth: true
            visible: !root.isListening
            text: root.permissionsReady ? "检测音频" : "请求权限并检测"
            iconName: root.permissionsReady ? "graphic_eq" : "privacy_tip"
            onClicked: root.permissionsReady ? root.startCheck() : root.requestPermissions()
        }
    }
}
