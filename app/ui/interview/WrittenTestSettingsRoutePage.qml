import QtQuick
import QtQuick.Layouts
import Vantoro

// The written-test settings route: its host holds the view model the settings screen (named
// until it arrives) and the session screen share.
Rectangle {
    id: root

    required property WrittenTestSettingsRouteHost viewModel

    color: Theme.pageBackground

    AppText {
        objectName: "writtenTestSettingsScreenName"
        anchors.fill: parent
        anchors.margins: Theme.spacingLg
        textStyle: AppTextStyle.HeadlineSmall
        text: "WrittenTestSettingsScreen"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
