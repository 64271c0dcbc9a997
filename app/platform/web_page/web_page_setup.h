#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace vantoro {

// What the web page program is told when it opens a page: where the page may go and what it
// offers the page's script. Crosses the channel as a map.
struct WebPageSetup {
    // Loaded when the page opens; none for a page that is handed its documents.
    QUrl address{};
    // The site the main frame may move within; none: it shows only the documents handed to it.
    QUrl site{};
    // Frames inside the page only from HTTPS or this machine, else from anywhere.
    bool trustedFramesOnly = false;
    // The object on the page's web channel, when it has one, and the texts it offers.
    QString bridgeName{};
    QUrl scriptUrl{};
    QString appId{};

    [[nodiscard]] QVariantMap toVariant() const;
    [[nodiscard]] static std::optional<WebPageSetup> fromVariant(const QVariant& value);

    friend bool operator==(const WebPageSetup&, const WebPageSetup&) = default;
};

// Same scheme, host and port.
[[nodiscard]] bool isOnSite(const QUrl& url, const QUrl& site);

// Decides which navigations a page follows. Each document handed to the page is followed
// once; anything else in the main frame only within the site.
class WebPageNavigationPolicy {
public:
    explicit WebPageNavigationPolicy(WebPageSetup setup);

    [[nodiscard]] const WebPageSetup& setup() const { return m_setup; }

    // A document is about to be handed to the page.
    void expectDocument() { ++m_pendingDocuments; }
    [[nodiscard]] bool follows(const QUrl& url, bool isMainFrame);

private:
    WebPageSetup m_setup;
    int m_pendingDocuments = 0;
};

} // namespace vantoro
