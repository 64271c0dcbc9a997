/*
 * Turns a page's setup into a map of plain values and back, and decides which addresses the page
 * may go to. Both directions use the same keys, and reading yields either a setup with every field
 * present or nothing. The navigation policy holds such a setup and counts the documents announced
 * to it, so that a data address passes in the main frame only while one is still expected.
 */
#include "platform/web_page/web_page_setup.h"

#include "utils/web_address.h"

namespace vantoro {

namespace {

const QString addressKey = u"address"_qs;
const QString siteKey = u"site"_qs;
const QString trustedFramesOnlyKey = u"trustedFramesOnly"_qs;
const QString bridgeNameKey = u"bridgeName"_qs;
const QString scriptUrlKey = u"scriptUrl"_qs;
const QString appIdKey = u"appId"_qs;

std::optional<QString> textAt(const QVariantMap& map, const QString& key)
{
    // A missing key gives an invalid QVariant, so absent and mistyped entries both end as nullopt,
    // while an empty text is accepted as a value.
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantMap WebPageSetup::toVariant() const
{
    return {
        {addressKey, address.toString()},          {siteKey, site.toString()},
        {trustedFramesOnlyKey, trustedFramesOnly}, {bridgeNameKey, bridgeName},
        {scriptUrlKey, scriptUrl.toString()},      {appIdKey, appId},
    };
}

std::optional<WebPageSetup> WebPageSetup::fromVariant(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    const auto address = textAt(map, addressKey);
    const auto site = textAt(map, siteKey);
    const auto bridgeName = textAt(map, bridgeNameKey);
    const auto scriptUrl = textAt(map, scriptUrlKey);
    const auto appId = textAt(map, appIdKey);
    const QVariant trustedFramesOnly = map.value(trustedFramesOnlyKey);
    if (!address || !site || !bridgeName || !scriptUrl || !appId || trustedFramesOnly.typeId() != QMetaType::Bool)
        return std::nullopt;
    // An address that strict parsing rejects leaves an invalid QUrl in its field; the result is
    // still a setup, not nullopt.
    return WebPageSetup{
        .address = QUrl(*address, QUrl::StrictMode),
        .site = QUrl(*site, QUrl::StrictMode),
        .trustedFramesOnly = trustedFramesOnly.toBool(),
        .bridgeName = *bridgeName,
        .scriptUrl = QUrl(*scriptUrl, QUrl::StrictMode),
        .appId = *appId,
    };
}

bool isOnSite(const QUrl& url, const QUrl& site)
{
    // An unwritten port reads as -1, so https with port 443 spelled out and https without a port
    // count as two sites.
    return url.isValid() && !site.isEmpty() && url.scheme() == site.scheme() && url.host() == site.host()
        && url.port(-1) == site.port(-1);
}

WebPageNavigationPolicy::WebPageNavigationPolicy(WebPageSetup setup)
    : m_setup(std::move(setup))
{
}

bool WebPageNavigationPolicy::follows(const QUrl& url, bool isMainFrame)
{
    if (!isMainFrame)
        return !m_setup.trustedFramesOnly || url.scheme() == u"about" || isSecureOrLocalAddress(url);
    // A script's change of location looks like a followed link, so the main frame takes
    // only the documents it was handed and the site's own pages.
    if (m_pendingDocuments > 0 && url.scheme() == u"data") {
        // With one document expected, the first data address takes the count from 1 to 0 and a
        // second one falls through to the site check.
        --m_pendingDocuments;
        return true;
    }
    return isOnSite(url, m_setup.site);
}

} // namespace vantoro
