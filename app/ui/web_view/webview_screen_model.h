#pragma once

#include "platform/web_page/web_page.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <optional>
#include <utility>

namespace vantoro {

class PageNavigator;
class UrlLauncher;

// A page of the product's web site. It shows in an embedded web page only when the platform
// embeds pages and the address is on the site; HTTPS links that the user clicks to leave the
// site open in the external browser instead, and nothing else does. A page that cannot be
// loaded shows why, with a retry.
class WebViewScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the web page route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QUrl address READ address CONSTANT)
    Q_PROPERTY(bool embedded READ embedded CONSTANT)
    Q_PROPERTY(vantoro::WebPage* page READ page CONSTANT)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
    Q_PROPERTY(QString openedExternallyText READ openedExternallyText NOTIFY changed)
    Q_PROPERTY(QString retryHintText READ retryHintText NOTIFY changed)

public:
    struct Setup {
        QString title;
        QUrl address;
        QUrl site;
        bool platformEmbeds{};
    };

    WebViewScreenModel(Setup setup, UrlLauncher& launcher, PageNavigator& navigator, QObject* parent = nullptr);

    [[nodiscard]] const QString& title() const { return m_setup.title; }
    [[nodiscard]] const QUrl& address() const { return m_setup.address; }
    [[nodiscard]] bool embedded() const;
    // None where the page opens in the browser.
    [[nodiscard]] WebPage* page() const { return m_page; }
    [[nodiscard]] bool loadFailed() const { return m_failure.has_value(); }
    [[nodiscard]] QString failureText() const;
    [[nodiscard]] QString openedExternallyText() const;
    [[nodiscard]] QString retryHintText() const;

    // The page's main frame finished loading; `error` is the page's kind of failure.
    void finishLoading(bool ok, const QString& error, int code);

    Q_INVOKABLE void openInBrowser();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    Setup m_setup;
    UrlLauncher& m_launcher;
    PageNavigator& m_navigator;
    WebPage* m_page = nullptr;
    // The kind of the last load's failure and its code; none while the page shows.
    std::optional<std::pair<QString, int>> m_failure;
    // Whether the system said it took the address; nothing is claimed before it was asked.
    bool m_openedExternally = false;
};

} // namespace vantoro
