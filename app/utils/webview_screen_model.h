#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace vantoro {

class PageNavigator;
class UrlLauncher;

// A page of the product's web site. It shows in an embedded view only when the platform
// embeds pages and the address is on the site; links that leave the site open in the
// external browser instead.
class WebViewScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the web page route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QUrl address READ address CONSTANT)
    Q_PROPERTY(bool embedded READ embedded CONSTANT)
    Q_PROPERTY(QString openedExternallyText READ openedExternallyText CONSTANT)
    Q_PROPERTY(QString retryHintText READ retryHintText CONSTANT)
    Q_PROPERTY(QString openInBrowserLabel READ openInBrowserLabel CONSTANT)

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
    [[nodiscard]] QString openedExternallyText() const;
    [[nodiscard]] static QString retryHintText();
    [[nodiscard]] static QString openInBrowserLabel();

    [[nodiscard]] bool isOnSite(const QUrl& url) const;

    // Whether the view may follow a navigation; one that leaves the site goes to the
    // external browser instead.
    Q_INVOKABLE bool acceptNavigation(const QUrl& url, bool isMainFrame);
    Q_INVOKABLE void openInBrowser();
    Q_INVOKABLE void close();

private:
    Setup m_setup;
    UrlLauncher& m_launcher;
    PageNavigator& m_navigator;
};

} // namespace vantoro
