import QtQuick
import QtQuick.Layouts
import Vantoro

// The signed-in account: the app logo and the account's phone.
AppCard {
    id: root

    property string phone

    radius: 12

    RowLayout {
        width: parent.width
        spacing: 16

        CircleLogo {
            objectName: "settingLogo"
        }

        Text {
            objectName: "settingPhone"
            Layout.fillWidth: true
            text: root.phone
            font: Theme.scaled.font(17, Font.DemiBold)
            color: Theme.ink
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
