import QtQuick
import Vantoro

// The pairing scanner: the camera while it scans, else why it does not and the ways on.
Item {
    id: root

    required property WrittenTestPairingScannerModel viewModel

    objectName: "written-test-pairing-scanner-screen"
    focus: true
    Keys.onBackPressed: (event) => {
        event.accepted = true
        root.viewModel.cancel()
    }
    Keys.onEscapePressed: root.viewModel.cancel()

    Loader {
        anchors.fill: parent
        sourceComponent: root.viewModel.scannerViewShown ? scanner : cameraState
    }

    Component {
        id: scanner

        PairingScannerView {
            viewModel: root.viewModel
        }
    }

    Component {
        id: cameraState

        PairingCameraStateView {
            viewModel: root.viewModel
        }
    }
}
