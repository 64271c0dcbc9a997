#pragma once

#include "ui/auth/captcha/captcha_page_settings.h"
#include "ui/auth/captcha/captcha_proof_flow.h"

#include <QUrl>

namespace vantoro {

class AppSettingsProvider;
class AuthRepository;
class Clock;
class CountryCodeRepository;
class HtmlLoader;
class NotificationManager;
class PhoneAuthClient;
class UrlLauncher;

// The app-wide services behind the landing and sign-in pages. They outlive every page.
struct SignInServices {
    AuthRepository& auth;
    PhoneAuthClient& phoneAuth;
    Clock& clock;
    NotificationManager& notifications;
    HtmlLoader& captchaPageLoader;
    const AppSettingsProvider& settings;
    UrlLauncher& launcher;
    const CountryCodeRepository& countryCodes;
    CaptchaPageSettings captchaPage{};
    // The product's web site, which holds the agreement documents.
    QUrl site{};

    [[nodiscard]] CaptchaProofFlow::Services captchaServices() const
    {
        return {
            .loader = captchaPageLoader, .settings = settings, .launcher = launcher, .notifications = notifications};
    }
};

} // namespace vantoro
