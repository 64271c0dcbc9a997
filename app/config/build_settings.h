#pragma once

#include <QString>
#include <QUrl>

namespace vantoro {

// Addresses fixed by the build. Each can be overridden from the environment so tests
// and the local sandbox can point the app at 127.0.0.1.
struct BuildSettings {
    QUrl serviceBaseUrl; // VANTORO_SERVICE_URL
    QUrl analyticsCollectorUrl; // VANTORO_ANALYTICS_URL
    QString analyticsHostname; // VANTORO_ANALYTICS_HOSTNAME
    QString analyticsWebsiteId; // VANTORO_ANALYTICS_WEBSITE_ID
    QUrl websiteUrl; // VANTORO_WEBSITE_URL
    QUrl versionInfoUrl; // VANTORO_VERSION_INFO_URL
    // The captcha service's script that the captcha page loads, and the app's id there.
    QUrl captchaScriptUrl; // VANTORO_CAPTCHA_SCRIPT_URL
    QString captchaAppId; // VANTORO_CAPTCHA_APP_ID
    // The form that deletes an account; it lives outside the web site.
    QUrl accountDeletionUrl; // VANTORO_ACCOUNT_DELETION_URL
    // The customer-service chat, handed to the system to open.
    QUrl customerServiceChatUrl; // VANTORO_CUSTOMER_SERVICE_URL
    QString contactEmail; // VANTORO_CONTACT_EMAIL

    [[nodiscard]] static BuildSettings defaults();
    // The defaults with every valid override applied; an invalid one is reported and ignored.
    [[nodiscard]] static BuildSettings fromEnvironment();
};

} // namespace vantoro
