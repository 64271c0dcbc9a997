import QtQuick
import QtQuick.Layouts
import Vantoro

// The narrow landing page's Start button and consent line, floating over the page's lower
// edge on a white fade.
Item {
    id: root

    required property LandingScreenState viewModel

    implicitHeight: column.implicitHeight + 40

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(1, 1, 1, 0)
            }
            GradientStop {
                position: 0.22
                color: Theme.surface
            }
            GradientStop {
                position: 1
                color: Theme.surface
            }
        }
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 16
        spacing: 12

        AppButton {
            objectName: "landingStartButton"
            Layout.fillWidth: true
            //% "Start"
            text: qsTrId("landing_start")
            iconName: "arrow_forward"
            onClicked: root.viewModel.handleStartButton()
        }

        AgreementLine {
            objectName: "landingAgreementLine"
            Layout.fillWidth: true
            checked: root.viewModel.accepted
            onToggled: value => root.viewModel.setNarrowAccepted(value)
            onTermsRequested: root.viewModel.openTerms()
            onPrivacyRequested: root.viewModel.openPrivacy()
        }
    }
}
