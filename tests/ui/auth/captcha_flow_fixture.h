/*
 * Builds a CaptchaProofFlow over in-memory settings, a virtual clock and a recording launcher, and
 * makes its asynchronous result something a test can poll. requestProof() starts a request and
 * returns a Pending, which the flow's callback fills in later. Tests that need a real page also
 * derive from LocalCaptchaService, listed before the fixture so that its script URL is ready in
 * time.
 */
#pragma once

#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/local/html_loader.h"
#include "support/eventually.h"
#include "support/fake_captcha_provider.h"
#include "support/memory_preference_store.h"
#include "support/virtual_clock.h"
#include "ui/auth/captcha/captcha_proof_flow.h"
#include "utils/detached.h"
#include "utils/fake_navigation.h"
#include "utils/notification/flash_notification.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro::test {

// The captcha service on this machine, up before the flow that is pointed at it.
struct LocalCaptchaService {
    // Comes before the provider, which is constructed from it.
    FakeService service;
    FakeCaptchaProvider provider{service};
};

// A captcha flow over the app's real services, with the toasts and the browser recorded.
class CaptchaFlowFixture : public testing::Test {
protected:
    // What one request for a proof came to.
    struct Pending {
        // Needed beside the proof, since an empty proof alone could mean a request still running
        // or one that ended without success.
        bool done = false;
        std::optional<CaptchaRequest> proof;
    };

    explicit CaptchaFlowFixture(const QString& pagePath = u":/assets/captcha.html"_qs,
                                CaptchaPageSettings page
                                = {.scriptUrl = QUrl(u"https://captcha.example.com/sdk.js"_qs), .appId = u"42"_qs})
        : m_loader(pagePath)
        , m_flow({.loader = m_loader, .settings = m_settings, .launcher = m_launcher, .notifications = m_notifications},
                 std::move(page))
    {
    }

    std::shared_ptr<Pending> requestProof() { return requestProof(m_flow); }

    std::shared_ptr<Pending> requestProof(CaptchaProofFlow& flow)
    {
        // The callback holds a share of its own, so it can still write the result after a test has
        // dropped its pointer.
        auto pending = std::make_shared<Pending>();
        runDetached(&m_context, flow.obtainProof(), [pending](const std::optional<CaptchaRequest>& proof) {
            pending->done = true;
            pending->proof = proof;
        });
        return pending;
    }

    // Gives the error toasts now in the queue, in row order; other toasts are skipped, so an empty
    // list does not mean an empty queue.
    [[nodiscard]] QStringList errorToasts() const
    {
        QStringList messages;
        ToastQueue* toasts = m_notifications.toasts();
        for (int row = 0; row < toasts->rowCount(); ++row) {
            if (toasts->index(row).data(ToastQueue::IsErrorRole).toBool())
                messages.append(toasts->index(row).data(ToastQueue::MessageRole).toString());
        }
        return messages;
    }

    // Makes the free function reachable by its plain name in derived tests, which live outside the
    // test namespace.
    [[nodiscard]] static bool eventually(const std::function<bool()>& condition) { return test::eventually(condition); }

    void setLanguage(const QString& languageCode)
    {
        ASSERT_TRUE(m_settings.setLocale(AppLocale::parse(languageCode)).ok());
    }

    // Members are built in this order, each after those it is given. The flow uses the loader,
    // settings, launcher and notifications, so it comes last and is destroyed first.
    QObject m_context;
    VirtualClock m_clock;
    // Mutable so that the const errorToasts() can reach the queue.
    mutable FlashNotificationManager m_notifications{m_clock};
    MemoryPreferenceStore m_preferences;
    AppSettingsProvider m_settings{m_preferences};
    RecordingUrlLauncher m_launcher;
    HtmlLoader m_loader;
    CaptchaProofFlow m_flow;
};

} // namespace vantoro::test
