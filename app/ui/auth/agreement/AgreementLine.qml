import QtQuick
import QtQuick.Layouts
import Vantoro

// The consent line under the narrow landing page's Start button: the box and one centred
// sentence. It never shows a reminder.
Item {
    id: root

    property bool checked: false

    signal toggled(bool checked)
    signal termsRequested
    signal privacyRequested

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        spacing: 8

        AgreementCheckBox {
            objectName: "agreementLineBox"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            checked: root.checked
            onCheckRequested: value => root.toggled(value)
        }

        AgreementSentence {
            objectName: "agreementLineText"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            horizontalAlignment: Text.AlignHCenter
            //% "I have read and agree to the "
            lead: qsTrId("agreement_read_and_agree")
            //% "Terms of Service"
            termsLink: qsTrId("agreement_terms_link")
            //% " and "
            joiner: qsTrId("agreement_and")
            //% "Privacy Policy"
            privacyLink: qsTrId("agreement_privacy_link")
            onTermsActivated: root.termsRequested()
            onPrivacyActivated: root.privacyRequested()
        }
    }
}
