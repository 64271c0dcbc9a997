import QtQuick
import QtQuick.Layouts
import Vantoro

// Every component of the kit on one page, for looking at them in both languages and sizes.
Rectangle {
    id: gallery

    required property FlashNotificationManager manager
    // "page", or an overlay to open over it: "dialog", "sheet", "help".
    property string overlay: "page"

    function showOverlay() {
        if (overlay === "dialog")
            dialog.open();
        else if (overlay === "sheet")
            sheet.open();
        else if (overlay === "help")
            help.open();
    }

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            title: qsTrId("core_retry") + " · Vantoro"
            showBackButton: true
            bottomLine: true

            AppIcon {
                name: "settings"
                color: Theme.mutedText
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight
            clip: true

            ConstrainedContent {
                id: content

                width: parent.width
                maximumWidth: 1180

                GridLayout {
                    width: content.contentWidth
                    columns: AppLayout.usesExpandedContent ? 2 : 1
                    columnSpacing: 24
                    rowSpacing: 24

                    ScreenHeader {
                        Layout.columnSpan: parent.columns
                        Layout.fillWidth: true
                        title: "组件库 Components"
                        subtitle: "按钮、徽章、卡片、列表行、对话框与设置面板。Buttons, badges, cards, list rows, dialogs and the settings sheet, in one place."

                        AppButton {
                            text: "新建"
                            iconName: "add"
                            dense: true
                        }
                    }

                    AppCard {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        ColumnLayout {
                            width: parent.width
                            spacing: 12

                            AppText { textStyle: AppTextStyle.TitleMedium; text: "按钮 Buttons" }
                            Flow {
                                Layout.fillWidth: true
                                spacing: 8
                                AppButton { text: "开始面试"; variant: AppButtonVariant.Primary }
                                AppButton { text: "Secondary"; variant: AppButtonVariant.Secondary; iconName: "mic" }
                                AppButton { text: "文字按钮"; variant: AppButtonVariant.Text }
                                AppButton { text: "删除"; variant: AppButtonVariant.Danger; iconName: "delete_outline" }
                                AppButton { text: "Loading"; loading: true }
                                AppButton { text: "Disabled"; enabled: false }
                                AppButton { text: "Dense"; dense: true; variant: AppButtonVariant.Secondary }
                            }
                            AppButton { text: "全宽按钮 Expanded"; expand: true }
                            AppText { textStyle: AppTextStyle.TitleMedium; text: "徽章 Badges" }
                            Flow {
                                Layout.fillWidth: true
                                spacing: 8
                                AppBadge { text: "草稿"; tone: AppBadgeTone.Neutral }
                                AppBadge { text: "已完成"; tone: AppBadgeTone.Success; iconName: "check_circle" }
                                AppBadge { text: "Warning"; tone: AppBadgeTone.Warning }
                                AppBadge { text: "失败"; tone: AppBadgeTone.Danger }
                                AppBadge { text: "Accent"; tone: AppBadgeTone.Accent; iconName: "work" }
                                AppBadge { text: "直播中 Live"; tone: AppBadgeTone.Live; iconName: "mic" }
                            }
                            AppTextField {
                                Layout.fillWidth: true
                                placeholderText: "请输入手机号 Phone number"
                            }
                        }
                    }

                    AppCard {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        radius: 16
                        borderColor: Theme.strongLine

                        ColumnLayout {
                            width: parent.width
                            spacing: 0

                            AppListRow {
                                Layout.fillWidth: true
                                iconName: "language"
                                title: "语言 Language"
                                subtitle: "中文"
                                tappable: true
                            }
                            AppListDivider { Layout.fillWidth: true }
                            AppListRow {
                                Layout.fillWidth: true
                                iconName: "text_fields"
                                title: "字体 Font size"
                                tappable: true
                                trailing: Component {
                                    AppText { textStyle: AppTextStyle.BodySmall; text: "1.2x" }
                                }
                            }
                            AppListDivider { Layout.fillWidth: true }
                            AppListRow {
                                Layout.fillWidth: true
                                iconName: "info"
                                title: "版本 Version"
                                subtitle: "0.1.0 (1)"
                            }
                        }
                    }

                    AppCard {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        ColumnLayout {
                            width: parent.width
                            spacing: 6

                            Repeater {
                                model: ["Display large 字", "Display small 字", "Headline large", "Headline small",
                                    "Title large 标题", "Title medium", "Title small", "Body large 正文",
                                    "Body medium 正文", "Body small 正文", "Label large", "Label medium",
                                    "Label small"]

                                AppText {
                                    required property string modelData
                                    required property int index

                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    textStyle: [AppTextStyle.DisplayLarge, AppTextStyle.DisplaySmall,
                                        AppTextStyle.HeadlineLarge, AppTextStyle.HeadlineSmall,
                                        AppTextStyle.TitleLarge, AppTextStyle.TitleMedium, AppTextStyle.TitleSmall,
                                        AppTextStyle.BodyLarge, AppTextStyle.BodyMedium, AppTextStyle.BodySmall,
                                        AppTextStyle.LabelLarge, AppTextStyle.LabelMedium,
                                        AppTextStyle.LabelSmall][index]
                                    text: modelData
                                }
                            }
                        }
                    }

                    AppCard {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        implicitHeight: 180

                        ErrorIndicator {
                            anchors.centerIn: parent
                            width: parent.width
                        }
                    }
                }
            }
        }
    }

    AdaptiveAppDialog {
        id: dialog

        title: "删除简历 Delete resume"
        iconName: "delete_outline"
        iconColor: Theme.danger
        actions: [
            AppButton { text: qsTrId("core_close"); variant: AppButtonVariant.Secondary; onClicked: dialog.close() },
            AppButton { text: "删除 Delete"; variant: AppButtonVariant.Danger }
        ]

        AppText {
            Layout.fillWidth: true
            textStyle: AppTextStyle.BodyMedium
            wrapMode: Text.Wrap
            text: "删除后无法恢复。This cannot be undone: the resume and its analyses are removed."
        }
    }

    ConstrainedSettingsSheet {
        id: sheet

        title: "面试设置 Interview settings"
        footer: Component {
            AppButton { text: "完成 Done"; expand: true }
        }

        AppListRow { Layout.fillWidth: true; iconName: "language"; title: "语言 Language"; subtitle: "中文"; tappable: true }
        AppListDivider { Layout.fillWidth: true }
        AppListRow { Layout.fillWidth: true; iconName: "mic"; title: "音频 Audio"; tappable: true }
        AppListDivider { Layout.fillWidth: true }
        AppListRow { Layout.fillWidth: true; iconName: "work"; title: "岗位 Job"; subtitle: "Frontend engineer" }
    }

    HelpDialog {
        id: help

        title: "什么是知识库？"
        text: "知识库中的关键词和参考答案会在面试中帮助生成回答。Keywords and reference answers help the copilot answer."
    }

    NotificationHost {
        manager: gallery.manager
    }
}
