#pragma once

#include "ui/auth/captcha/captcha_js_bridge.h"
#include "ui/auth/captcha/captcha_page_settings.h"

#include <QObject>
#include <QQmlWebChannel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <functional>

namespace vantoro {

class HtmlLoader;
class UrlLauncher;

// One opening of the captcha dialog: loads the captcha page into the dialog's web view,
// keeps the view on that page, and turns the page's message into a success (ticket and
// random string) or a failure.
class CaptchaViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each opening of the captcha dialog")

public:
    using FailureCallback = std::function<void(const QString& message)>;
    using SuccessCallback = std::function<void(const QString& ticket, const QString& randstr)>;

    struct Setup {
        QString languageCode; // the app's language when the dialog opened
        CaptchaPageSettings page;
    };

    CaptchaViewModel(HtmlLoader& loader, UrlLauncher& launcher, Setup setup, QObject* parent = nullptr);

    // A callback left empty is skipped.
    void registerCallbacks(FailureCallback onFailure, SuccessCallback onSuccess);

    // Puts the page's bridge on the view's web channel; before the first load.
    Q_INVOKABLE void attachChannel(QQmlWebChannel* channel);
    // Loads the page again from the app's asset; `pageReady` hands it to the view.
    Q_INVOKABLE void handleCaptchaRequest();
    // Whether the view may follow a navigation: only the loads of `pageReady`, and the
    // page's inner frames from HTTPS or this machine.
    Q_INVOKABLE bool acceptNavigation(const QUrl& url, bool isMainFrame);
    // A link to a new window (the service's help or terms) opens in the browser when the
    // user clicked it.
    Q_INVOKABLE void requestNewWindow(const QUrl& url, bool userInitiated);

    // One message of the page.
    void handleJsMessage(const QString& text);

    // The page as loaded in a language: English adds the challenge's language option.
    [[nodiscard]] static QString pageForLanguage(QString html, const QString& languageCode);

signals:
    // To be loaded as an HTML string without a base address.
    void pageReady(const QString& html);

private:
    void fail(const QString& message) const;

    HtmlLoader& m_loader;
    UrlLauncher& m_launcher;
    Setup m_setup;
    CaptchaJsBridge m_bridge;
    FailureCallback m_onFailure;
    SuccessCallback m_onSuccess;
    int m_pendingPageLoads = 0;
};

} // namespace vantoro
