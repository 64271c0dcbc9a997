import QtQuick
import QtQuick.Layouts
import Vantoro

// The app logo and the product name on one line.
RowLayout {
    property real logoSize: 36

    spacing: 10

    AppLogo {
        size: parent.logoSize
    }

    AppText {
        objectName: "brandName"
        Layout.fillWidth: true
        font: Theme.scaled.font(20, Font.Bold)
        //% "Orvessa"
        text: qsTrId("brand_product_name")
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
