import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Where the phone prepares a written test: the mode, the instruction or the language, the
// pairing with the desktop, and the start. One layout for every width, held to a phone's
// column on wide windows.
Rectangle {
    id: root

    required property WrittenTestSettingsScreenModel model
    readonly property real columnWidth: Math.min(width - 32, 640)

    objectName: "writtenTestSettingsScreen"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            //% "Assessment Settings"
            title: qsTrId("written_test_settings_title")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.model.goBack()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "writtenTestSettingsLoading"
                anchors.centerIn: parent
                visible: root.model.content === WrittenTestSettingsScreenModel.Content.Loading
                implicitWidth: 32
                implicitHeight: 32
                color: Theme.accent
            }

            ErrorIndicator {
                objectName: "writtenTestSettingsError"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: root.model.content === WrittenTestSettingsScreenModel.Content.Failed
                onRetry: root.model.retryLoad()
            }

            Flickable {
                objectName: "writtenTestSettingsCards"
                anchors.fill: parent
                visible: root.model.content === WrittenTestSettingsScreenModel.Content.Ready
                contentHeight: cards.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: AppScrollBar {}

                ColumnLayout {
                    id: cards

                    x: (parent.width - width) / 2
                    y: 16
                    width: root.columnWidth
                    spacing: 16

                    WrittenTestModeCard {
                        Layout.fillWidth: true
                        model: root.model
                    }

                    WrittenTestInstructionCard {
                        Layout.fillWidth: true
                        visible: !root.model.algorithmMode
                        model: root.model
                    }

                    AppCard {
                        objectName: "writtenTestAlgorithmNote"
                        Layout.fillWidth: true
                        visible: root.model.algorithmMode
                        radius: 16
                        padding: 16

                        RowLayout {
                            width: parent.width
                            spacing: 12

                            IconTile {
                                iconName: "code"
                            }

                            AppText {
                                Layout.fillWidth: true
                                //% "Algorithm mode takes 1-3 minutes to solve the problem, please be patient. "
                                text: qsTrId("written_test_algorithm_note")
                                textStyle: AppTextStyle.BodyMedium
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    WrittenTestLanguageCard {
                        Layout.fillWidth: true
                        visible: root.model.algorithmMode
                        model: root.model
                    }

                    WrittenTestPairingCard {
                        Layout.fillWidth: true
                        model: root.model
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        AppButton {
            objectName: "written_test_start_button"
            Layout.preferredWidth: root.columnWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 16
            implicitHeight: 54
            iconName: "code"
            //% "Start Assessment Copilot"
            text: qsTrId("written_test_start")
            loading: root.model.starting
            enabled: root.model.startEnabled
            onClicked: root.model.start()
        }
    }
}
