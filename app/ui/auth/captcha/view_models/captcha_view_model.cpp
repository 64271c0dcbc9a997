/*
 * Runs one captcha attempt between the web page and two callbacks. A request checks the script
 * address, loads the HTML, adapts it to the language and gives it to the page. What the page posts
 * goes through the bridge, is parsed, and ends in the success or failure callback. Register the
 * callbacks before requesting, since an outcome with no callback is dropped.
 */
#include "ui/auth/captcha/view_models/captcha_view_model.h"

#include "data/services/local/html_loader.h"
#include "ui/auth/captcha/captcha_message.h"
#include "utils/address_without_query.h"
#include "utils/detached.h"
#include "utils/url_launcher.h"
#include "utils/web_address.h"

namespace vantoro {

// The web page takes its script address and app id from m_setup, so m_setup must stay declared
// before m_page in the class. The page is a child of this object and is deleted with it.
CaptchaViewModel::CaptchaViewModel(HtmlLoader& loader, UrlLauncher& launcher, Setup setup, QObject* parent)
    : QObject(parent)
    , m_loader(loader)
    , m_launcher(launcher)
    , m_setup(std::move(setup))
    , m_page(new WebPage({.trustedFramesOnly = true,
                          .bridgeName = CaptchaJsBridge::channelName.toString(),
                          .scriptUrl = m_setup.page.scriptUrl,
                          .appId = m_setup.page.appId},
                         this))
{
    connect(m_page, &WebPage::messagePosted, &m_bridge,
            [this](const QVariant& message) { m_bridge.postMessage(QJsonValue::fromVariant(message)); });
    connect(m_page, &WebPage::leaveRequested, this, &CaptchaViewModel::requestNewWindow);
    connect(&m_bridge, &CaptchaJsBridge::received, this, &CaptchaViewModel::handleJsMessage);
    connect(&m_bridge, &CaptchaJsBridge::refused, this, &CaptchaViewModel::fail);
}

void CaptchaViewModel::registerCallbacks(FailureCallback onFailure, SuccessCallback onSuccess)
{
    m_onFailure = std::move(onFailure);
    m_onSuccess = std::move(onSuccess);
}

void CaptchaViewModel::handleCaptchaRequest()
{
    // Checked before loading, so a refused script address never reaches the web page. The reported
    // address leaves out its query.
    if (!isSecureOrLocalAddress(m_setup.page.scriptUrl)) {
        fail(u"Captcha script address is not HTTPS: "_qs + addressWithoutQuery(m_setup.page.scriptUrl));
        return;
    }
    runDetached(this, m_loader.loadCaptchaHtml(), [this](const Result<QString>& loaded) {
        if (const Error* error = loaded.error()) {
            fail(error->error->toString());
            return;
        }
        m_page->loadHtml(pageForLanguage(loaded.value(), m_setup.languageCode));
    });
}

void CaptchaViewModel::requestNewWindow(const QUrl& url, bool userInitiated)
{
    if (userInitiated && isWebAddress(url))
        m_launcher.openUrl(url);
}

void CaptchaViewModel::handleJsMessage(const QString& text)
{
    const CaptchaOutcome outcome = readCaptchaMessage(text);
    if (const auto* failure = std::get_if<CaptchaFailure>(&outcome)) {
        fail(failure->message);
        return;
    }
    const auto& proof = std::get<CaptchaRequest>(outcome);
    if (m_onSuccess)
        m_onSuccess(proof.ticket, proof.randstr);
}

// Only the exact code "en" changes the page: the option goes in right after the first "const
// sdkOptions = {". If that text is absent, the HTML comes back as it was, so the asset must keep
// this spelling and spacing.
QString CaptchaViewModel::pageForLanguage(QString html, const QString& languageCode)
{
    if (languageCode != u"en")
        return html;
    static const QString options = u"const sdkOptions = {"_qs;
    const qsizetype at = html.indexOf(options);
    if (at >= 0)
        html.insert(at + options.size(), u"\n          userLanguage: 'en',"_qs);
    return html;
}

void CaptchaViewModel::fail(const QString& message) const
{
    if (m_onFailure)
        m_onFailure(message);
}

} // namespace vantoro
