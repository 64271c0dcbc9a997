/*
 * Backs the screen for a site page. One test, isOnSite, decides both whether the page's address
 * may be embedded and whether a main-frame navigation stays in the view; other main-frame
 * navigations go to the launcher.
 */
#include "utils/webview_screen_model.h"

#include "utils/page_navigator.h"
#include "utils/url_launcher.h"

namespace vantoro {

// The launcher and navigator are kept as references, so both must outlive the model.
WebViewScreenModel::WebViewScreenModel(Setup setup, UrlLauncher& launcher, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_launcher(launcher)
    , m_navigator(navigator)
{
}

bool WebViewScreenModel::embedded() const
{
    return m_setup.platformEmbeds && isOnSite(m_setup.address);
}

// The external-browser texts exist in Chinese only.
QString WebViewScreenModel::openedExternallyText() const
{
    return u"「"_qs + m_setup.title + u"」已在系统浏览器中打开"_qs;
}

QString WebViewScreenModel::retryHintText()
{
    return u"如果浏览器没有自动打开，请点击下方按钮重试。"_qs;
}

QString WebViewScreenModel::openInBrowserLabel()
{
    return u"在浏览器中打开"_qs;
}

bool WebViewScreenModel::isOnSite(const QUrl& url) const
{
    const QUrl& site = m_setup.site;
    // The path is not compared. A port left out counts as -1, so a site without a port does not
    // match the same host written with port 443.
    return url.isValid() && url.scheme() == site.scheme() && url.host() == site.host() && url.port(-1) == site.port(-1);
}

bool WebViewScreenModel::acceptNavigation(const QUrl& url, bool isMainFrame)
{
    // Frames inside a site page (players, forms) may come from elsewhere.
    if (!isMainFrame || isOnSite(url))
        return true;
    // The launcher's answer is not used: the view stays where it is even if the system does not
    // take the address.
    m_launcher.openUrl(url);
    return false;
}

void WebViewScreenModel::openInBrowser()
{
    m_launcher.openUrl(m_setup.address);
}

void WebViewScreenModel::close()
{
    m_navigator.pop();
}

} // namespace vantoro
