/*
 * Builds the route for a web page screen and pushes it on the navigator. Each call makes a new
 * view model, which the route owns and which keeps references to the launcher and the navigator,
 * so both must outlive the opened screens as well as this object.
 */
#include "ui/web_view/open_web_page.h"

#include "ui/web_view/webview_screen_model.h"

namespace vantoro {

WebPageOpener::WebPageOpener(PageNavigator& navigator, UrlLauncher& launcher, QUrl site, bool platformEmbeds)
    : m_navigator(navigator)
    , m_launcher(launcher)
    , m_site(std::move(site))
    , m_platformEmbeds(platformEmbeds)
{
}

PageRoute WebPageOpener::webPageRoute(const QString& title, const QUrl& address) const
{
    // The address is passed on unchecked: the view model compares it with the site and decides
    // whether the page is embedded.
    return PageRoute{
        .name = u"webPage"_qs,
        .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/web_view/WebViewScreen.qml"_qs),
        .viewModel = std::make_unique<WebViewScreenModel>(
            WebViewScreenModel::Setup{
                .title = title, .address = address, .site = m_site, .platformEmbeds = m_platformEmbeds},
            m_launcher, m_navigator),
    };
}

QCoro::Task<QVariant> WebPageOpener::openWebPage(const QString& title, const QUrl& address) const
{
    return m_navigator.push(webPageRoute(title, address));
}

} // namespace vantoro
