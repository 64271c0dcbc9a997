import QtQuick
import QtQuick.Layouts
import Vantoro

// The service's announcement and, below it, the optional update's banner.
ColumnLayout {
    id: root

    required property InterviewHomeScreenModel viewModel

    spacing: 12

    HomeNoticeBlock {
        objectName: "homeAnnouncement"
        visible: root.viewModel.announcement.length > 0
        Layout.fillWidth: true
        Layout.topMargin: 24
        text: root.viewModel.announcement
    }

    Loader {
        objectName: "homeUpdateBannerLoader"
        active: root.viewModel.updateBanner !== null
        visible: active
        Layout.fillWidth: true
        Layout.topMargin: root.viewModel.announcement.length > 0 ? 0 : 24

        sourceComponent: DesktopUpdateBanner {
            viewModel: root.viewModel.updateBanner
            onLaterClicked: root.viewModel.dismissUpdateBanner()
        }
    }
}
