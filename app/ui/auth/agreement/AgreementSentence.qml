import QtQuick
import Vantoro

// A sentence with the two document links: `lead`, the terms link, `joiner`, the privacy
// link. A tap on a link reports which one. The keyboard visits the links in turn: the one it is
// on is underlined inside the focus ring, and Enter or Space opens it.
Text {
    id: root

    property string lead
    property string termsLink
    property string joiner
    property string privacyLink
    // The width of the sentence on one line, for hosts that hug it.
    readonly property real naturalWidth: oneLine.implicitWidth
    // Which link the keyboard is on: "terms", "privacy" or none.
    property string keyboardLink

    signal termsActivated
    signal privacyActivated

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    function link(href, text) {
        const decoration = href === keyboardLink ? "underline" : "none";
        return "<a href=\"" + href + "\" style=\"color: " + Theme.accent + "; text-decoration: " + decoration + "\">"
            + escaped(text) + "</a>";
    }

    function activate(href) {
        if (href === "terms")
            termsActivated();
        else
            privacyActivated();
    }

    text: escaped(lead) + link("terms", termsLink) + escaped(joiner) + link("privacy", privacyLink)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font: Theme.textFonts[AppTextStyle.BodySmall]
    color: Theme.mutedText
    activeFocusOnTab: true
    onActiveFocusChanged: keyboardLink = activeFocus ? "terms" : ""
    onLinkActivated: href => activate(href)
    // Tab moves from the first link to the second before it leaves the sentence.
    Keys.onTabPressed: event => {
        event.accepted = keyboardLink === "terms";
        if (event.accepted)
            keyboardLink = "privacy";
    }
    Keys.onBacktabPressed: event => {
        event.accepted = keyboardLink === "privacy";
        if (event.accepted)
            keyboardLink = "terms";
    }
    Keys.onReturnPressed: activate(keyboardLink)
    Keys.onEnterPressed: activate(keyboardLink)
    Keys.onSpacePressed: activate(keyboardLink)

    FocusRing {
        // Only the keyboard gives a text its focus.
        shown: root.activeFocus
        controlRadius: 4
    }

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
