import QtQuick
import Vantoro

// A sentence with the two document links: `lead`, the terms link, `joiner`, the privacy
// link. A tap on a link reports which one.
Text {
    id: root

    property string lead
    property string termsLink
    property string joiner
    property string privacyLink

    signal termsActivated
    signal privacyActivated

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    function link(href, text) {
        return "<a href=\"" + href + "\" style=\"color: " + Theme.accent + "; text-decoration: none\">" + escaped(text) + "</a>";
    }

    text: escaped(lead) + link("terms", termsLink) + escaped(joiner) + link("privacy", privacyLink)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font: Theme.textFonts[AppTextStyle.BodySmall]
    color: Theme.mutedText
    onLinkActivated: href => href === "terms" ? termsActivated() : privacyActivated()

    HoverHandler {
        cursorShape: root.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
