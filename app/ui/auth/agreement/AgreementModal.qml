import QtQuick
import QtQuick.Layouts
import Vantoro

// The agreement sheet over the page that raises it: a card at the bottom asking for
// consent. Agree and Cancel report to the host, which closes the sheet; a tap beside the
// card closes it with nothing reported. The sheet is part of its page, so a document
// opened from it shows above it and returns to it.
Item {
    id: root

    required property AgreementDocuments documents
    property bool opened: false

    signal confirmed
    signal cancelled

    function open() {
        opened = true;
        card.forceActiveFocus();
    }

    function close() {
        opened = false;
    }

    anchors.fill: parent
    z: 100
    visible: opened || scrim.opacity > 0

    Rectangle {
        id: scrim

        objectName: "agreementModalScrim"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.54)
        opacity: root.opened ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 200
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: root.opened
            onClicked: root.close()
        }
    }

    Rectangle {
        id: card

        objectName: "agreementModalCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.opened ? 16 : -height
        width: Math.min(parent.width - 32, 520)
        implicitHeight: content.implicitHeight + 48
        radius: 16
        color: Theme.surface
        focus: root.opened
        Keys.onEscapePressed: root.close()

        Behavior on anchors.bottomMargin  {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }

        // Taps on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                AppIcon {
                    Layout.preferredWidth: size
                    Layout.preferredHeight: size
                    Layout.alignment: Qt.AlignTop
                    name: "gavel"
                    size: 22
                    color: Theme.ink
                }

                AppText {
                    objectName: "agreementModalTitle"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    textStyle: AppTextStyle.TitleSmall
                    wrapMode: Text.Wrap
                    //% "Please read and agree to the agreement"
                    text: qsTrId("agreement_modal_title")
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: sentence.implicitHeight + 32
                radius: 8
                color: Theme.pageBackground
                border.width: 1
                border.color: Theme.line

                AgreementSentence {
                    id: sentence

                    objectName: "agreementModalText"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    font: Theme.textFonts[AppTextStyle.BodyMedium]
                    color: Theme.ink
                    //% "I have read and agree to the"
                    lead: qsTrId("agreement_modal_read_and_agree") + " "
                    //% "Terms of Use"
                    termsLink: qsTrId("agreement_terms_title")
                    //% " and "
                    joiner: qsTrId("agreement_and")
                    //% "Privacy Policy"
                    privacyLink: qsTrId("agreement_privacy_title")
                    onTermsActivated: root.documents.openTerms()
                    onPrivacyActivated: root.documents.openPrivacy()
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8

                AppButton {
                    objectName: "agreementModalCancel"
                    variant: AppButtonVariant.Text
                    //% "Cancel"
                    text: qsTrId("agreement_cancel")
                    onClicked: root.cancelled()
                }

                AppButton {
                    objectName: "agreementModalAgree"
                    variant: AppButtonVariant.Primary
                    //% "Agree"
                    text: qsTrId("agreement_agree")
                    onClicked: root.confirmed()
                }
            }
        }
    }
}
