import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// What the session will really use, each item marked ready or not, over the start button.
AppCard {
    id: root

    required property InterviewSettingsScreenModel model

    objectName: "interviewReadinessPanel"
    radius: 16
    padding: 20

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        AppText {
            textStyle: AppTextStyle.TitleMedium
            text: "开始前确认"
        }

        AppText {
            Layout.fillWidth: true
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
            text: "这里是当前会话真正会使用的配置。"
            wrapMode: Text.Wrap
        }

        ListView {
            objectName: "readinessRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            interactive: contentHeight > height
            model: root.model.readinessRows
            ScrollBar.vertical: AppScrollBar {}

            delegate: ColumnLayout {
                required property var modelData
                required property int index

                width: ListView.view.width
                spacing: 0

                AppListDivider {
                    visible: index > 0
                    Layout.fillWidth: true
                }

                RowLayout {
                    objectName: "readinessRow"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    spacing: 8

                    AppText {
                        Layout.preferredWidth: 76
                        textStyle: AppTextStyle.BodySmall
                        color: Theme.mutedText
                        text: modelData.label
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }

                    AppText {
                        Layout.fillWidth: true
                        textStyle: AppTextStyle.BodyMedium
                        text: modelData.value
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }

                    AppIcon {
                        name: modelData.ready ? "check_circle" : "warning_amber"
                        size: 18
                        color: modelData.ready ? "#16A34A" : "#D97706"
                    }
                }
            }
        }

        AppButton {
            objectName: "interviewStartButton"
            Layout.fillWidth: true
            implicitHeight: 52
            iconName: "mic"
            //% "Start Interview Copilot"
            text: qsTrId("interview_settings_start")
            loading: root.model.startRunning
            enabled: root.model.startEnabled
            onClicked: root.model.startInterview()
        }
    }
}
