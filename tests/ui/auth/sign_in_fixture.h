#pragma once

#include "data/repositories/auth/account_fixture.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "l10n/app_localizations.h"
#include "routing/app_routes.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "support/app_route_services.h"
#include "support/eventually.h"
#include "support/fake_captcha_provider.h"
#include "support/local_sign_in_services.h"
#include "ui/auth/captcha/captcha_proof_flow.h"
#include "ui/core/platform/app_platform.h"
#include "ui/qml_window.h"

#include <QQmlEngine>
#include <QSize>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantoro::test {

// The window sizes the sign-in pages are driven at: a phone, and the desktop window.
inline const QSize kCompact(390, 844);
inline const QSize kWide(1280, 832);

// The landing and sign-in pages as the app has them: the app's routes over the sign-in
// repository, which talks to the fake service's account routes, and the captcha page
// pointed at the stand-in captcha service. `show` puts the router's pages in a window.
class SignInFixture : public testing::Test {
protected:
    SignInFixture()
        : m_router(appRoutes(m_services.context(
                       m_platform, m_account.auth, m_services.dialogs,
                       m_local.over(m_account.auth, {.scriptUrl = m_provider.scriptUrl(), .appId = u"4711"_qs}))),
                   m_account.auth, m_analyticsContext, m_account.analytics)
    {
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(u"zh"_qs), m_textEngine));
    }

    ~SignInFixture() override
    {
        m_window.reset();
        m_captchaService.release();
    }

    // The page shown, as the router built it.
    template<typename State>
    [[nodiscard]] State* shown() const
    {
        RoutePage* page = m_router.currentPage();
        return page ? qobject_cast<State*>(page->viewModel()) : nullptr;
    }

    // A window of `size` showing the router's pages, in `language`.
    QmlWindow& show(QSize size, const QString& language = u"zh"_qs)
    {
        m_local.setLanguage(language);
        m_window = std::make_unique<QmlWindow>(size);
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
        EXPECT_NE(m_window->load(uR"(
            RouteStackView {
                objectName: "rootStack"
                animated: false
            })"_qs,
                                 {{u"routeStack"_qs, QVariant::fromValue(m_router.rootStack())}}),
                  nullptr);
        m_window->settle();
        return *m_window;
    }

    // The visible item of that name: pages below the top one keep theirs.
    [[nodiscard]] QQuickItem* visible(const QString& objectName) const
    {
        for (QQuickItem* item : m_window->findAll(objectName)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    void click(const QString& objectName)
    {
        QQuickItem* item = visible(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        m_window->click(item);
    }

    // The captcha dialog answers a passed challenge, as the page would.
    void passCaptcha(CaptchaProofFlow& flow)
    {
        ASSERT_TRUE(eventually([&] { return flow.dialogModel() != nullptr; }));
        flow.dialogModel()->handleJsMessage(uR"({"ret": 0, "ticket": "tk", "randstr": "rs"})"_qs);
    }

    // What the requests the account routes received on `path` carried, oldest first.
    [[nodiscard]] std::vector<nlohmann::ordered_json> bodiesSentTo(const std::string& path)
    {
        std::vector<nlohmann::ordered_json> bodies;
        for (const RecordedRequest& request : requestsTo(path))
            bodies.push_back(nlohmann::ordered_json::parse(request.body, nullptr, false));
        return bodies;
    }

    // The requests the account routes received on `path`, oldest first.
    [[nodiscard]] std::vector<RecordedRequest> requestsTo(const std::string& path)
    {
        std::vector<RecordedRequest> found;
        for (RecordedRequest& request : m_account.api.service.requests().all()) {
            if (request.path == path)
                found.push_back(std::move(request));
        }
        return found;
    }

    static constexpr const char* kRequestCodePath = "/api/user/login_sms/request_code";
    static constexpr const char* kSmsLoginPath = "/api/user/login_sms";

    FakeService m_captchaService;
    FakeCaptchaProvider m_provider{m_captchaService};
    AccountFixture m_account;
    LocalSignInServices m_local;
    AnalyticsContextProvider m_analyticsContext;
    AppPlatform m_platform{AppPlatformFlags::desktop()};
    AppRouteServices m_services;
    Router m_router;
    AppLocalizations m_texts;
    // Where the texts are installed while no window shows the pages.
    QQmlEngine m_textEngine;
    std::unique_ptr<QmlWindow> m_window;
};

} // namespace vantoro::test
