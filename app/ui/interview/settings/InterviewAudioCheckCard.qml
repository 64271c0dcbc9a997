import QtQuick
import QtQuick.Layouts
import Vantoro

// The desktop audio check with its capture mode.
InterviewSettingsSectionCard {
    id: root

    required property InterviewSettingsScreenModel model

    objectName: "audioSection"
    visible: root.model.usesNativeAudioCapture

    AudioPreflightPanel {
        readonly property CopilotAudioPreflight check: root.model.audioPreflight

        Layout.fillWidth: true
        permissionsReady: check.permissionsReady
        permissionsChecked: check.permissionsChecked
        includesSystemAudio: root.model.advancedCapture
        systemPermissionGranted: check.screenCapturePermissionGranted
        microphonePermissionGranted: check.microphonePermissionGranted
        microphoneDevicePresent: check.microphoneDevicePresent
        isListening: check.isRunning
        systemSoundDetected: check.systemAudioDetected
        microphoneSoundDetected: check.microphoneAudioDetected
        systemLevel: check.systemAudioLevel
        microphoneLevel: check.microphoneAudioLevel
        errorText: check.message
        onRequestPermissions: check.requestPermissionsAndStart()
        onStartCheck: check.startCheck()
        modeSelector: Component {
            AudioCaptureModeSelector {
                advanced: root.model.advancedCapture
                onChosen: advanced => root.model.setAdvancedCapture(advanced)
            }
        }
    }
}
