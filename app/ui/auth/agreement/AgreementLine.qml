import QtQuick
import Vantoro

// The consent line under the narrow landing page's Start button: the box and one centred
// sentence. It never shows a reminder.
Item {
    id: root

    property bool checked: false

    signal toggled(bool checked)
    signal termsRequested
    signal privacyRequested

    implicitWidth: box.implicitWidth + 8 + sentence.naturalWidth
    implicitHeight: Math.max(box.implicitHeight, sentence.implicitHeight)

    // The box and the sentence hug each other in the middle; a long sentence wraps.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        AgreementCheckBox {
            id: box

            objectName: "agreementLineBox"
            y: 1
            checked: root.checked
            onCheckRequested: value => root.toggled(value)
        }

        AgreementSentence {
            id: sentence

            objectName: "agreementLineText"
            width: Math.min(root.width - box.implicitWidth - 8, sentence.naturalWidth)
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
