import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The running written test: one page per question, swiped sideways; the screenshot button asks
// the desktop for the next question while connected. The system's back asks before leaving a
// connected session.
Rectangle {
    id: root

    required property WrittenTestScreenModel viewModel

    objectName: "written-test-screen"
    color: Theme.pageBackground
    focus: true
    Keys.onBackPressed: event => {
        event.accepted = true;
        root.viewModel.requestExit();
    }

    Connections {
        target: root.viewModel

        function onExitConfirmationRequested() {
            exitDialog.open();
        }

        // A new question makes its page current, whatever page was swiped to.
        function onChanged() {
            if (pager.count > 0 && pager.currentIndex !== root.viewModel.currentQuestionIndex)
                pager.currentIndex = root.viewModel.currentQuestionIndex;
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            id: appBar

            objectName: "written-test-app-bar"
            Layout.fillWidth: true
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.requestExit()

            WrittenTestIconButton {
                id: settingsButton

                objectName: "written-test-settings"
                iconName: "settings"
                //% "Settings"
                label: qsTrId("written_test_session_settings")
                onClicked: sheet.open()
            }

            WrittenTestIconButton {
                id: connectionButton

                objectName: "written-test-connection"
                busy: root.viewModel.isConnecting
                iconName: root.viewModel.isConnected ? "stop_circle" : "play_arrow"
                iconColor: root.viewModel.isConnected ? Theme.danger : Theme.ink
                label: root.viewModel.isConnected
                       //% "Disconnect"
                       ? qsTrId("written_test_session_disconnect")
                       //% "Connect"
                       : qsTrId("written_test_session_connect")
                onClicked: root.viewModel.toggleConnection()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "written-test-empty"
                visible: pager.count === 0
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 360)
                spacing: 12

                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "code"
                    size: 56
                    color: Theme.strongLine
                }

                AppText {
                    Layout.fillWidth: true
                    //% "Swipe left and right to switch questions"
                    text: qsTrId("written_test_session_empty_hint")
                    color: Theme.hint
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }

            ListView {
                id: pager

                objectName: "written-test-pager"
                anchors.fill: parent
                visible: count > 0
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 250
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: root.viewModel.pages
                Component.onCompleted: currentIndex = root.viewModel.currentQuestionIndex
                onCurrentIndexChanged: if (count > 0) root.viewModel.currentQuestionIndex = currentIndex

                delegate: WrittenTestQuestionPage {
                    width: ListView.view.width
                    height: ListView.view.height
                    onAnswerMenuRequested: (answer, position) => answerMenu.showAt(answer, position)
                }
            }
        }
    }

    // Centred on the bar when there is room, else in the room between back and the actions.
    WrittenTestStatusPill {
        readonly property real start: 56
        // The bar's actions: two buttons 4 apart, 8 from the edge, and 8 clear of the pill.
        readonly property real room: root.width - start - settingsButton.width - connectionButton.width - 20

        objectName: "written-test-status-pill"
        width: Math.min(implicitWidth, room)
        x: Math.max(start, Math.min((root.width - width) / 2, start + room - width))
        y: (appBar.height - height) / 2
        connected: root.viewModel.isConnected
        algorithm: root.viewModel.isAlgorithmMode
        text: root.viewModel.statusText
    }

    WrittenTestScreenshotButton {
        objectName: "written-test-screenshot"
        visible: root.viewModel.isConnected
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        waiting: root.viewModel.isWaitingForScreenshot
        enabled: !root.viewModel.isWaitingForScreenshot && !root.viewModel.isProcessingScreenshot
        onClicked: root.viewModel.requestScreenshot()
    }

    WrittenTestSessionSheet {
        id: sheet

        screen: root.viewModel
    }

    WrittenTestExitDialog {
        id: exitDialog

        onFinished: result => root.viewModel.exitConfirmationClosed(result === true)
    }

    WrittenTestAnswerMenu {
        id: answerMenu

        onCopyRequested: answer => root.viewModel.copyAnswer(answer)
        onTextRequested: (answer, source) => textDialog.show(answer, source)
    }

    WrittenTestTextDialog {
        id: textDialog

        screen: root.viewModel
    }
}
