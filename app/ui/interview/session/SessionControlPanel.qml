import QtQuick
import QtQuick.Layouts
import Vantoro

// The wide session's two actions while it runs: type a question, cut off the current one.
// Side by side while both labels fit, one above the other otherwise.
AppCard {
    id: root

    required property InterviewScreenModel screen

    signal sendRequested()

    objectName: "sessionControlPanel"
    radius: 16
    padding: 18

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        SessionPanelHeader {
            Layout.fillWidth: true
            iconName: "tune"
            title: "会话控制"
            subtitle: "面试中的即时操作"
        }
        GridLayout {
            id: actions

            readonly property bool sideBySide: send.implicitWidth + cutOff.implicitWidth + columnSpacing <= width

            Layout.fillWidth: true
            columns: sideBySide ? 2 : 1
            columnSpacing: 10
            rowSpacing: 10

            AppButton {
                id: send

                objectName: "sessionSendQuestion"
                Layout.fillWidth: true
                Layout.preferredWidth: actions.sideBySide ? (actions.width - actions.columnSpacing) / 2 : actions.width
                dense: true
                iconName: "edit"
                text: "发送问题"
                variant: AppButtonVariant.Secondary
                enabled: root.screen.isConnected
                onClicked: root.sendRequested()
            }
            AppButton {
                id: cutOff

                objectName: "sessionCutOff"
                Layout.fillWidth: true
                Layout.preferredWidth: send.Layout.preferredWidth
                dense: true
                iconName: "content_cut"
                text: "切断当前题"
                variant: AppButtonVariant.Secondary
                enabled: root.screen.isConnected && root.screen.session.currentQuestionIndex >= 0
                onClicked: root.screen.cutOffCurrentQuestion()
            }
        }
    }
}
