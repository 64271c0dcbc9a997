import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The phone sign-in page: a mobile-style page in compact windows, whose code is entered
// on the code page, and the two-step form in the sign-in frame otherwise.
Rectangle {
    id: root

    required property LoginScreenState viewModel
    readonly property bool compact: AppLayout.size === AppLayoutSize.Compact

    color: Theme.surface

    Loader {
        anchors.fill: parent
        sourceComponent: root.compact ? compactPage : expandedPage
    }

    Component {
        id: compactPage

        ColumnLayout {
            spacing: 0

            GlobalAppBar {
                Layout.fillWidth: true
                //% "Login"
                title: qsTrId("auth_login_title")
                showBackButton: root.viewModel.canGoBack
                onBackRequested: root.viewModel.goBack()
            }

            Flickable {
                id: scroller

                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: form.implicitHeight + 48
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ScrollBar.vertical: AppScrollBar {}

                ColumnLayout {
                    id: form

                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 0

                    AppLogo {
                        size: 64
                    }

                    AppText {
                        objectName: "loginWelcome"
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        Layout.bottomMargin: 28
                        font: Theme.scaled.font(26, Font.Bold)
                        //% "Welcome"
                        text: qsTrId("auth_welcome")
                    }

                    PhoneLoginForm {
                        Layout.fillWidth: true
                        viewModel: root.viewModel
                        onCountryRequested: selector.openWith(root.viewModel.selectedCountry)
                    }
                }
            }
        }
    }

    Component {
        id: expandedPage

        ExpandedAuthShell {
            //% "Log in to Orvessa"
            title: qsTrId("auth_login_to_product")
            showBackButton: root.viewModel.canGoBack
            onBackRequested: root.viewModel.goBack()

            ExpandedLoginForm {
                Layout.fillWidth: true
                viewModel: root.viewModel
                onCountryRequested: selector.openWith(root.viewModel.selectedCountry)
            }
        }
    }

    CountryCodeSelector {
        id: selector

        objectName: "countryCodeSelector"
        factory: root.viewModel.countryCodes
        onChosen: country => root.viewModel.selectCountry(country)
    }

    CaptchaDialogHost {
        flow: root.viewModel.captcha
    }
}
