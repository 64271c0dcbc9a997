import QtQuick
import QtQuick.Layouts
import Vantoro

// The consent row of the wide landing page: the box and the sentence from the start of
// the row, and below them, while the reminder is due, the reminder in red.
Item {
    id: root

    property bool checked: false
    property bool reminderDue: false

    signal toggled(bool checked)
    signal termsRequested
    signal privacyRequested

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: root.width
        spacing: 6

        // Placed by hand: a wrapped sentence in a row layout keeps the height it had at the
        // layout's first, still narrow, pass.
        Item {
            Layout.fillWidth: true
            implicitWidth: box.implicitWidth + 8 + sentence.naturalWidth
            implicitHeight: Math.max(box.y + box.height, sentence.height)

            AgreementCheckBox {
                id: box

                objectName: "expandedAgreementBox"
                y: 1
                checked: root.checked
                error: root.reminderDue
                onCheckRequested: value => root.toggled(value)
            }

            AgreementSentence {
                id: sentence

                objectName: "expandedAgreementText"
                x: box.width + 8
                width: parent.width - x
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

        // The reminder and its empty place cross-fade.
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: box.implicitWidth + 8
            implicitHeight: reminder.visible ? reminder.implicitHeight : 0

            AppText {
                id: reminder

                objectName: "landing-agreement-error"
                width: parent.width
                textStyle: AppTextStyle.BodySmall
                color: Theme.danger
                wrapMode: Text.Wrap
                //% "Please agree to the terms and privacy policy first"
                text: qsTrId("agreement_reminder")
                opacity: root.reminderDue ? 1 : 0
                visible: root.reminderDue || opacity > 0

                Behavior on opacity  {
                    NumberAnimation {
                        duration: 120
                    }
                }
            }

            Item {
                objectName: "landing-agreement-empty"
                opacity: root.reminderDue ? 0 : 1
                visible: !root.reminderDue || opacity > 0

                Behavior on opacity  {
                    NumberAnimation {
                        duration: 120
                    }
                }
            }
        }
    }
}
