import QtQuick
import QtQuick.Layouts
import Vantoro

// A titled section of the landing page: an optional rule across the top, the title, an
// optional subtitle, then the content.
ColumnLayout {
    id: root

    property string title
    property string subtitle
    property bool ruleAbove: false
    default property alias content: body.data

    Layout.fillWidth: true
    spacing: 10

    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: 10
        implicitHeight: 1
        color: Theme.line
        visible: root.ruleAbove
    }

    AppText {
        objectName: "landingSectionTitle"
        Layout.fillWidth: true
        textStyle: AppTextStyle.TitleMedium
        wrapMode: Text.Wrap
        text: root.title
    }

    AppText {
        Layout.fillWidth: true
        visible: root.subtitle.length > 0
        textStyle: AppTextStyle.BodySmall
        wrapMode: Text.Wrap
        lineHeight: 1.3
        text: root.subtitle
    }

    ColumnLayout {
        id: body

        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 12
    }
}
