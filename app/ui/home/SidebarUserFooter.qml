import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// Who is signed in; a tap opens the user menu, whose only entry signs out after asking.
T.AbstractButton {
    id: root

    required property HomeShellViewModel viewModel

    objectName: "sidebarUserFooter"
    implicitHeight: 52
    hoverEnabled: true
    Accessible.name: userLabel.text
    Component.onCompleted: viewModel.loadUserProfile()
    onClicked: menu.open()

    background: FlatButtonBackground {
        host: root
    }

    contentItem: RowLayout {
        spacing: 10

        Rectangle {
            Layout.leftMargin: 8
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 16
            color: Theme.tileFill
            border.width: 1
            border.color: Theme.line

            AppIcon {
                anchors.centerIn: parent
                name: "person"
                size: 18
                color: Theme.mutedText
            }
        }

        Text {
            id: userLabel

            objectName: "sidebarUserLabel"
            Layout.fillWidth: true
            text: root.viewModel.userLabel
            font: Theme.scaled.font(14, Font.Medium)
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }

        AppIcon {
            Layout.rightMargin: 8
            name: "unfold_more"
            size: 18
            color: Theme.hint
        }
    }

    // Over the footer, as wide as it.
    T.Popup {
        id: menu

        objectName: "userMenu"
        x: 0
        y: -height - 4
        width: root.width
        implicitHeight: contentHeight + topPadding + bottomPadding
        padding: 4

        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.width: 1
            border.color: Theme.line
        }

        contentItem: T.AbstractButton {
            id: logoutEntry

            objectName: "userMenuLogout"
            implicitHeight: 40
            hoverEnabled: true
            Accessible.name: logoutLabel.text
            onClicked: {
                menu.close();
                confirmation.open();
            }

            background: FlatButtonBackground {
                host: logoutEntry
                color: Theme.danger
                hoveredOpacity: 0.06
                pressedOpacity: 0.1
            }

            contentItem: RowLayout {
                spacing: 10

                AppIcon {
                    Layout.leftMargin: 10
                    name: "logout"
                    size: 18
                    color: Theme.danger
                }

                Text {
                    id: logoutLabel

                    Layout.fillWidth: true
                    //% "Logout"
                    text: qsTrId("home_logout")
                    font: Theme.scaled.font(14, Font.Medium)
                    color: Theme.danger
                    textFormat: Text.PlainText
                }
            }
        }
    }

    SignOutConfirmDialog {
        id: confirmation

        //% "Logout confirmation"
        title: qsTrId("home_logout_confirm_title")
        //% "Are you sure you want to log out?"
        message: qsTrId("home_logout_confirm_message")
        confirmText: logoutLabel.text

        onFinished: result => {
            if (result === true)
                root.viewModel.logout();
        }
    }
}
