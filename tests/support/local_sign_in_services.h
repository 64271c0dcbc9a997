/*
 * Gathers the fakes and local implementations that sign-in pages need, so a test supplies just its
 * own `AuthRepository` to `over`. The test then acts through the same members it handed out: it
 * moves `clock`, switches the language, and reads the outcome from `launcher` or `errorToasts`.
 */
#pragma once

#include "data/services/app_settings/app_settings_provider.h"
#include "data/repositories/auth/country_code_repository.h"
#include "data/services/local/html_loader.h"
#include "platform/auth/noop_phone_auth_client.h"
#include "support/memory_preference_store.h"
#include "support/virtual_clock.h"
#include "ui/auth/sign_in_services.h"
#include "utils/fake_navigation.h"
#include "utils/notification/flash_notification.h"

#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

namespace vantoro::test {

// What the sign-in pages use besides the sign-in repository, on this machine: the app's
// captcha page and dial codes, a virtual clock, and toasts and the browser recorded.
struct LocalSignInServices {
    [[nodiscard]] SignInServices over(AuthRepository& auth, CaptchaPageSettings captchaPage = {})
    {
        // All but `auth` and `captchaPage` come from this object's members. Designated
        // initialisers must follow the order in which `SignInServices` declares its fields.
        return SignInServices{.auth = auth,
                              .phoneAuth = phoneAuth,
                              .clock = clock,
                              .notifications = notifications,
                              .captchaPageLoader = captchaPageLoader,
                              .settings = settings,
                              .launcher = launcher,
                              .countryCodes = countryCodes,
                              .captchaPage = std::move(captchaPage),
                              .site = site};
    }

    // The error toasts shown and not yet gone, oldest first.
    [[nodiscard]] QStringList errorToasts()
    {
        QStringList messages;
        ToastQueue* toasts = notifications.toasts();
        // Other toasts in the queue are skipped, so the list's indexes need not match the queue's
        // rows.
        for (int row = 0; row < toasts->rowCount(); ++row) {
            if (toasts->index(row).data(ToastQueue::IsErrorRole).toBool())
                messages.append(toasts->index(row).data(ToastQueue::MessageRole).toString());
        }
        return messages;
    }

    void setLanguage(const QString& languageCode)
    {
        // A failed change marks the test as failed but lets it run on.
        EXPECT_TRUE(settings.setLocale(AppLocale::parse(languageCode)).ok());
    }

    NoopPhoneAuthClient phoneAuth;
    // Must stay above `notifications`, as `preferences` must above `settings`: members are built
    // in declaration order, and the later ones take the earlier ones in their constructors.
    VirtualClock clock;
    FlashNotificationManager notifications{clock};
    HtmlLoader captchaPageLoader;
    MemoryPreferenceStore preferences;
    AppSettingsProvider settings{preferences};
    RecordingUrlLauncher launcher;
    LocalCountryCodeRepository countryCodes;
    QUrl site{u"https://www.vantoro.test"_qs};
};

} // namespace vantoro::test
