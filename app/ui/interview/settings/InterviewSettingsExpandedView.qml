import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The wide settings layout: a scrolling column of sections beside the readiness panel, which
// scrolls on its own when large text makes it taller than the window; at most 1320 wide.
Item {
    id: root

    required property InterviewSettingsScreenModel model
    property bool canGoBack: true

    signal backRequested()
    signal actionRequested(string action)

    objectName: "interviewSettingsExpandedView"

    BackKeys {
        enabled: root.canGoBack && root.visible
        onActivated: root.backRequested()
    }

    ConstrainedContent {
        id: content

        anchors.fill: parent
        maximumWidth: 1320

        ColumnLayout {
            width: content.contentWidth
            height: root.height
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 24
                spacing: 12

                AppButton {
                    objectName: "settingsBack"
                    visible: root.canGoBack
                    variant: AppButtonVariant.Text
                    dense: true
                    iconName: "arrow_back"
                    Accessible.name: "返回"
                    ToolTip.text: "返回"
                    ToolTip.visible: backHover.hovered
                    onClicked: root.backRequested()

                    HoverHandler {
                        id: backHover
                    }
                }

                ScreenHeader {
                    Layout.fillWidth: true
                    //% "Interview Settings"
                    title: qsTrId("interview_settings_title")
                    subtitle: "确认资料、回答偏好和本机音频状态后再开始。"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: 24
                spacing: 24

                Flickable {
                    objectName: "settingsColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: sections.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: AppScrollBar {}

                    InterviewSettingsSections {
                        id: sections

                        width: parent.width - 12
                        model: root.model
                        basicTitle: "基础配置"
                        preferencesTitle: "回答偏好"
                        //% "Runtime environment"
                        runtimeTitle: qsTrId("interview_settings_runtime")
                        audioTitle: "音频检测"
                        onActionRequested: action => root.actionRequested(action)
                    }
                }

                // The panel is as tall as its rows; at large text it can outgrow the window.
                Flickable {
                    objectName: "readinessColumn"
                    Layout.preferredWidth: 372
                    Layout.fillHeight: true
                    contentHeight: readiness.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: AppScrollBar {}

                    InterviewReadinessPanel {
                        id: readiness

                        width: parent.width - 12
                        model: root.model
                    }
                }
            }
        }
    }
}
