#include "ui/web_view/webview_screen_model.h"

#include "utils/page_navigator.h"
#include "utils/url_launcher.h"

namespace vantoro {

namespace {

QString failureFor(const QString& error, int code)
{
    if (error == u"connection" || error == u"dns")
        //% "Can't reach the site. Check your network connection and try again."
        return qtTrId("web_page_failed_offline");
    if (error == u"certificate")
        //% "The site's security certificate is not valid, so the page was not opened."
        return qtTrId("web_page_failed_certificate");
    if (error == u"http")
        //% "The site answered with an error (%1). Try again later."
        return qtTrId("web_page_failed_http").arg(code);
    //% "Something went wrong while loading the page. Try again."
    return qtTrId("web_page_failed_other");
}

} // namespace

WebViewScreenModel::WebViewScreenModel(Setup setup, UrlLauncher& launcher, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_launcher(launcher)
    , m_navigator(navigator)
{
    if (!embedded())
        return;
    m_page = new WebPage({.address = m_setup.address, .site = m_setup.site}, this);
    // What leaves the site goes to the browser, but only on the user's own click and only over
    // HTTPS: a page's script must not send the user anywhere, nor hand the system other schemes.
    connect(m_page, &WebPage::leaveRequested, this, [this](const QUrl& url, bool userInitiated) {
        if (userInitiated && url.isValid() && url.scheme() == u"https" && !url.host().isEmpty())
            m_launcher.openUrl(url);
    });
    connect(m_page, &WebPage::loadFinished, this, &WebViewScreenModel::finishLoading);
}

bool WebViewScreenModel::embedded() const
{
    return m_setup.platformEmbeds && isOnSite(m_setup.address, m_setup.site);
}

QString WebViewScreenModel::openedExternallyText() const
{
    if (m_openedExternally)
        //% "\"%1\" opened in your browser"
        return qtTrId("web_page_opened_externally").arg(m_setup.title);
    //% "\"%1\" could not be opened in your browser"
    return qtTrId("web_page_not_opened_externally").arg(m_setup.title);
}

QString WebViewScreenModel::retryHintText() const
{
    if (m_openedExternally)
        //% "If your browser did not open, try again with the button below."
        return qtTrId("web_page_browser_retry_hint");
    //% "Try again with the button below."
    return qtTrId("web_page_browser_failed_hint");
}

QString WebViewScreenModel::failureText() const
{
    return m_failure ? failureFor(m_failure->first, m_failure->second) : QString();
}

void WebViewScreenModel::finishLoading(bool ok, const QString& error, int code)
{
    auto failure = ok ? std::nullopt : std::optional(std::pair(error, code));
    if (failure == m_failure)
        return;
    m_failure = std::move(failure);
    emit changed();
}

void WebViewScreenModel::openInBrowser()
{
    const bool opened = m_launcher.openUrl(m_setup.address);
    if (opened == m_openedExternally)
        return;
    m_openedExternally = opened;
    emit changed();
}

void WebViewScreenModel::retry()
{
    finishLoading(true, {}, 0);
    if (m_page)
        m_page->reload();
}

void WebViewScreenModel::close()
{
    m_navigator.pop();
}

} // namespace vantoro
