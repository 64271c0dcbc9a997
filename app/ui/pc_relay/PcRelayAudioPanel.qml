import QtQuick
import QtQuick.Layouts
import Vantoro

// The interview relay's audio check: both sources must be heard before the relay starts.
AudioPreflightPanel {
    id: root

    required property PcRelayViewModel viewModel

    Layout.fillWidth: true
    description: "转发服务需要同时采集系统声音和麦克风。启动服务前先确认两路音频都有波形。"
    includesSystemAudio: true
    permissionsReady: root.viewModel.systemAudioGranted && root.viewModel.microphoneGranted
    permissionsChecked: root.viewModel.audioPermissionChecked
    systemPermissionGranted: root.viewModel.systemAudioGranted
    microphonePermissionGranted: root.viewModel.microphoneGranted
    microphoneDevicePresent: root.viewModel.microphoneDevicePresent
    isListening: root.viewModel.audioChecking
    systemSoundDetected: root.viewModel.systemAudioHeard
    microphoneSoundDetected: root.viewModel.microphoneHeard
    systemLevel: root.viewModel.systemAudioLevel
    microphoneLevel: root.viewModel.microphoneLevel
    errorText: root.viewModel.audioCheckError

    onRequestPermissions: root.viewModel.askAudioPermissions()
    onStartCheck: root.viewModel.checkAudio()
}
