import QtQuick
import QtQuick.Layouts
import Vantoro

// The interview relay's audio check: both sources must be heard before the relay starts.
AudioPreflightPanel {
    id: root

    required property PcRelayViewModel viewModel
    readonly property CopilotAudioPreflight check: root.viewModel.audioCheck

    Layout.fillWidth: true
    description: "转发服务需要同时采集系统声音和麦克风。启动服务前先确认两路音频都有波形。"
    includesSystemAudio: true
    permissionsReady: check.screenCapturePermissionGranted && check.microphonePermissionGranted
    permissionsChecked: check.permissionsChecked
    systemPermissionGranted: check.screenCapturePermissionGranted
    microphonePermissionGranted: check.microphonePermissionGranted
    microphoneDevicePresent: check.microphoneDevicePresent
    isListening: root.viewModel.audioChecking
    systemSoundDetected: check.systemAudioDetected
    microphoneSoundDetected: check.microphoneAudioDetected
    systemLevel: check.systemAudioLevel
    microphoneLevel: check.microphoneAudioLevel
    errorText: check.message

    onRequestPermissions: root.viewModel.askAudioPermissions()
    onStartCheck: root.viewModel.checkAudio()
}
