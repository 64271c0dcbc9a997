import QtQuick
import QtQuick.Layouts
import Vantoro

// The wide landing page's hero: the headline, the subtitle, Start and the consent row
// with its reminder.
ColumnLayout {
    id: root

    required property LandingScreenState viewModel
    property bool large: true

    spacing: 20

    LandingHeadline {
        Layout.fillWidth: true
        font: Theme.textFonts[root.large ? AppTextStyle.DisplayMedium : AppTextStyle.DisplaySmall]
    }

    AppText {
        objectName: "landingSubtitle"
        Layout.fillWidth: true
        textStyle: AppTextStyle.BodyLarge
        wrapMode: Text.Wrap
        //% "Real-time interview help · resume tools · with you every step"
        text: qsTrId("landing_subtitle")
    }

    AppButton {
        objectName: "landingStartButton"
        Layout.topMargin: 8
        Layout.preferredWidth: Math.max(implicitWidth, 220)
        text: qsTrId("landing_start")
        iconName: "arrow_forward"
        onClicked: root.viewModel.handleExpandedStartButton()
    }

    ExpandedAgreementRow {
        objectName: "landingAgreementRow"
        Layout.fillWidth: true
        Layout.maximumWidth: 520
        checked: root.viewModel.accepted
        reminderDue: root.viewModel.reminderDue
        onToggled: value => root.viewModel.setExpandedAccepted(value)
        onTermsRequested: root.viewModel.openTerms()
        onPrivacyRequested: root.viewModel.openPrivacy()
    }
}
