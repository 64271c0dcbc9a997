#pragma once

#include "ui/auth/captcha/captcha_js_bridge.h"
#include "ui/auth/captcha/captcha_page_settings.h"
#include "platform/web_page/web_page.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <functional>

namespace vantoro {

class HtmlLoader;
class UrlLauncher;

// One opening of the captcha dialog: loads the captcha page into the dialog's web page,
// which stays on that page, and turns the page's message into a success (ticket and random
// string) or a failure.
class CaptchaViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each opening of the captcha dialog")
    Q_PROPERTY(vantoro::WebPage* page READ page CONSTANT)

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

    // The captcha page: its main frame shows only the pages handed to it, its frames come
    // from HTTPS or this machine, and its channel object offers the service's settings.
    [[nodiscard]] WebPage* page() const { return m_page; }

    // Loads the page again from the app's asset into the web page.
    Q_INVOKABLE void handleCaptchaRequest();

    // One message of the page.
    void handleJsMessage(const QString& text);

    // The page as loaded in a language: English adds the challenge's language option.
    [[nodiscard]] static QString pageForLanguage(QString html, const QString& languageCode);

private:
    // A way off the page (the service's help or terms) opens in the browser when the user
    // clicked it.
    void requestNewWindow(const QUrl& url, bool userInitiated);
    void fail(const QString& message) const;

    HtmlLoader& m_loader;
    UrlLauncher& m_launcher;
    Setup m_setup;
    CaptchaJsBridge m_bridge;
    WebPage* m_page;
    FailureCallback m_onFailure;
    SuccessCallback m_onSuccess;
};

} // namespace vantoro
