/*
 * Supplies the addresses and ids the app works with, starting from built-in defaults and laying
 * environment variables over them one at a time. Addresses must pass a check and texts must not be
 * blank; a value that falls short leaves the default in place, so one bad variable does not affect
 * the others.
 */
#include "config/build_settings.h"

#include "utils/web_address.h"

#include <QProcessEnvironment>
#include <QtDebug>

namespace vantoro {

namespace {

void overrideUrl(const QProcessEnvironment& environment, const QString& name, QUrl& target)
{
    // An unset variable is skipped silently, but one that is set to nothing goes on to the address
    // check, unlike in overrideText.
    if (!environment.contains(name))
        return;
    // Strict mode makes a malformed address invalid, where the default tolerant mode would repair
    // it, for example by encoding a lone percent sign.
    const QUrl url(environment.value(name), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        // Logs the variable's name and the address that stays in use, but not the rejected value.
        qWarning().noquote() << name << "must be an absolute http(s) address; keeping" << target.toString();
        return;
    }
    target = url;
}

void overrideText(const QProcessEnvironment& environment, const QString& name, QString& target)
{
    // An unset variable reads as an empty string, so unset, empty and blank all keep the target,
    // and a default cannot be blanked from the environment. Surrounding spaces are dropped: " abc
    // " is stored as "abc".
    const QString value = environment.value(name).trimmed();
    if (!value.isEmpty())
        target = value;
}

} // namespace

// The initialisers must follow the order in which BuildSettings declares its fields, and a field
// left out would be empty without an error. AppEnvironment::credentialServiceName compares against
// the service address given here, so changing it also changes which address uses the bare bundle
// id.
BuildSettings BuildSettings::defaults()
{
    return {
        .serviceBaseUrl = QUrl(u"https://api.vantoro.app"_qs),
        .analyticsCollectorUrl = QUrl(u"https://stats.vantoro.app"_qs),
        .analyticsHostname = u"www.vantoro.app"_qs,
        .analyticsWebsiteId = u"7d41e0a2-93cf-4b58-8e16-2fa9c07b3d64"_qs,
        .websiteUrl = QUrl(u"https://www.vantoro.app"_qs),
        .versionInfoUrl = QUrl(u"https://version.vantoro.app"_qs),
        .captchaScriptUrl = QUrl(u"https://captcha.vantoro.app/sdk/captcha.js"_qs),
        .captchaAppId = u"2035471296"_qs,
        .accountDeletionUrl = QUrl(u"https://forms.vantoro.app/account-deletion"_qs),
        .customerServiceChatUrl = QUrl(u"https://support.vantoro.app/chat"_qs),
        .contactEmail = u"support@vantoro.app"_qs,
    };
}

BuildSettings BuildSettings::fromEnvironment()
{
    const auto environment = QProcessEnvironment::systemEnvironment();
    // Every field starts with its default; a new field needs its own override call below, or its
    // variable has no effect.
    BuildSettings settings = defaults();
    overrideUrl(environment, u"VANTORO_SERVICE_URL"_qs, settings.serviceBaseUrl);
    overrideUrl(environment, u"VANTORO_ANALYTICS_URL"_qs, settings.analyticsCollectorUrl);
    overrideText(environment, u"VANTORO_ANALYTICS_HOSTNAME"_qs, settings.analyticsHostname);
    overrideText(environment, u"VANTORO_ANALYTICS_WEBSITE_ID"_qs, settings.analyticsWebsiteId);
    overrideUrl(environment, u"VANTORO_WEBSITE_URL"_qs, settings.websiteUrl);
    overrideUrl(environment, u"VANTORO_VERSION_INFO_URL"_qs, settings.versionInfoUrl);
    overrideUrl(environment, u"VANTORO_CAPTCHA_SCRIPT_URL"_qs, settings.captchaScriptUrl);
    overrideText(environment, u"VANTORO_CAPTCHA_APP_ID"_qs, settings.captchaAppId);
    overrideUrl(environment, u"VANTORO_ACCOUNT_DELETION_URL"_qs, settings.accountDeletionUrl);
    overrideUrl(environment, u"VANTORO_CUSTOMER_SERVICE_URL"_qs, settings.customerServiceChatUrl);
    overrideText(environment, u"VANTORO_CONTACT_EMAIL"_qs, settings.contactEmail);
    return settings;
}

} // namespace vantoro
