import QtQuick
import Vantoro

// The product's headline, ending in "Offer" in the accent colour.
Text {
    //% "Your AI interview copilot — from résumé to landing the "
    readonly property string lead: qsTrId("landing_headline")

    objectName: "landingHeadline"
    text: lead.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "<font color=\"" + Theme.accent + "\">Offer</font>"
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    font: Theme.textFonts[AppTextStyle.DisplaySmall]
    color: Theme.ink
    lineHeight: 1.15
}
