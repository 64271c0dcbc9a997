import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The settings destination of the home shell: the account, the app's language and font size,
// the documents and the update check, contact and account deletion, and sign-out.
Rectangle {
    id: root

    required property SettingScreenModel viewModel
    readonly property SettingViewModel setting: viewModel.setting
    // Beside a sidebar the shell shows the title, so the page has no bar of its own.
    readonly property bool besideSidebar: AppLayout.usesSidebarShell

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "settingAppBar"
            Layout.fillWidth: true
            visible: !root.besideSidebar
            //% "Settings"
            title: qsTrId("setting_title")
            bottomLine: true
        }

        Flickable {
            id: scroller

            objectName: "settingScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: frame.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            ConstrainedContent {
                id: frame

                objectName: "settingContent"
                width: scroller.width
                maximumWidth: root.besideSidebar ? 960 : width
                leftInset: root.besideSidebar ? 28 : 16
                topInset: root.besideSidebar ? 24 : 16
                rightInset: root.besideSidebar ? 28 : 16
                bottomInset: root.besideSidebar ? 32 : 24

                ColumnLayout {
                    width: frame.contentWidth
                    spacing: 24

                    SettingAccountCard {
                        Layout.fillWidth: true
                        phone: root.setting.phone
                    }

                    SettingGroup {
                        Layout.fillWidth: true
                        //% "App"
                        heading: qsTrId("setting_section_app")

                        AppListRow {
                            objectName: "settingLanguageRow"
                            Layout.fillWidth: true
                            iconName: "language"
                            //% "Language"
                            title: qsTrId("setting_language")
                            tappable: true
                            trailing: Component {
                                SettingRowValue {
                                    objectName: "settingLanguageValue"
                                    text: root.viewModel.localeName
                                }
                            }
                            onClicked: root.viewModel.tap(SettingScreenModel.Language)
                        }

                        AppListDivider { Layout.fillWidth: true }

                        AppListRow {
                            objectName: "settingFontSizeRow"
                            Layout.fillWidth: true
                            iconName: "text_fields"
                            //% "Font size"
                            title: qsTrId("setting_font_size")
                            tappable: true
                            trailing: Component {
                                SettingRowValue {
                                    objectName: "settingFontSizeValue"
                                    text: root.viewModel.fontScaleText
                                }
                            }
                            onClicked: root.viewModel.tap(SettingScreenModel.FontSize)
                        }
                    }

                    SettingGroup {
                        Layout.fillWidth: true
                        //% "About"
                        heading: qsTrId("setting_section_about")

                        AppListRow {
                            objectName: "settingTermsRow"
                            Layout.fillWidth: true
                            iconName: "description"
                            //% "Terms of use"
                            title: qsTrId("setting_terms")
                            tappable: true
                            onClicked: root.viewModel.tap(SettingScreenModel.Terms)
                        }

                        AppListDivider { Layout.fillWidth: true }

                        AppListRow {
                            objectName: "settingPrivacyRow"
                            Layout.fillWidth: true
                            iconName: "lock"
                            //% "Privacy policy"
                            title: qsTrId("setting_privacy")
                            tappable: true
                            onClicked: root.viewModel.tap(SettingScreenModel.Privacy)
                        }

                        AppListDivider { Layout.fillWidth: true }

                        AppListRow {
                            objectName: "settingCheckUpdateRow"
                            Layout.fillWidth: true
                            iconName: "sync"
                            //% "Check for updates"
                            title: qsTrId("setting_check_update")
                            subtitle: root.setting.version
                            tappable: true
                            onClicked: root.viewModel.tap(SettingScreenModel.CheckUpdate)
                        }
                    }

                    SettingGroup {
                        Layout.fillWidth: true
                        //% "Others"
                        heading: qsTrId("setting_section_others")

                        AppListRow {
                            objectName: "settingContactRow"
                            Layout.fillWidth: true
                            iconName: "email"
                            //% "Contact us"
                            title: qsTrId("setting_contact_us")
                            tappable: true
                            trailing: Component {
                                SettingRowValue {
                                    objectName: "settingContactValue"
                                    text: root.viewModel.contactText
                                }
                            }
                            onClicked: root.viewModel.tap(SettingScreenModel.Contact)
                        }

                        AppListDivider { Layout.fillWidth: true }

                        AppListRow {
                            objectName: "settingDeleteAccountRow"
                            Layout.fillWidth: true
                            iconName: "delete"
                            //% "Delete account"
                            title: qsTrId("setting_delete_account")
                            tappable: true
                            destructive: true
                            onClicked: root.viewModel.tap(SettingScreenModel.DeleteAccount)
                        }
                    }

                    SettingGroup {
                        Layout.fillWidth: true

                        AppListRow {
                            objectName: "settingLogoutRow"
                            Layout.fillWidth: true
                            iconName: "logout"
                            //% "Logout"
                            title: qsTrId("setting_logout")
                            tappable: true
                            destructive: true
                            // Nothing at the end, not even a chevron.
                            trailing: Component { Item {} }
                            onClicked: root.viewModel.tap(SettingScreenModel.Logout)
                        }
                    }
                }
            }
        }
    }
}
