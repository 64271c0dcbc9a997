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
    // The width of the sentence on one line, for hosts that hug it.
    readonly property real naturalWidth: oneLine.implicitWidth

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

    // Laid out (not shown) so that its width is known.
    Text {
        id: oneLine

        opacity: 0
        text: root.text
        textFormat: Text.RichText
        font: root.font
    }

    HoverHandler {
        cursorShape: root.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
