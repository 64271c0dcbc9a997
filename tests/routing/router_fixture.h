/*
 * Builds the app's router over a sign-in state the test scripts, and gives shorthands for the page
 * shown, the shell's frame and the analytics recorded. A test calls makeRouter, or fills m_router
 * itself, before using a helper that reads the router, because those dereference the optional
 * without a check. The repository, context and analytics are members, so a test can change or
 * inspect them while the router runs.
 */
#pragma once

#include "data/services/analytics/analytics_context_provider.h"
#include "routing/app_routes.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "routing/scripted_auth_repository.h"
#include "support/app_route_services.h"
#include "support/recording_analytics.h"
#include "ui/core/platform/app_platform.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {

// The app's router over a scripted sign-in state, with the analytics it reports to.
class RouterFixture : public testing::Test {
protected:
    Router& makeRouter(AppPlatformFlags flags = AppPlatformFlags::desktop())
    {
        // Emplaced first, because the route table below is built from a context that takes the
        // platform.
        m_platform.emplace(flags);
        return m_router.emplace(appRoutes(m_services.context(*m_platform, m_auth)), m_auth, m_context, m_analytics);
    }

    [[nodiscard]] RoutePage* shown() const { return m_router->currentPage(); }
    [[nodiscard]] QString shownName() const { return shown() ? shown()->name() : QString(); }
    // The shell's frame at the bottom of the root stack, or none.
    [[nodiscard]] RouteStack* shellStack() const
    {
        const RoutePage* bottom = m_router->rootStack()->page(0);
        return bottom ? bottom->nestedStack() : nullptr;
    }

    // The properties of the screen-view events sent, in order.
    [[nodiscard]] QList<AnalyticsProperties> screenViews() const
    {
        QList<AnalyticsProperties> views;
        for (const auto& [name, properties] : m_analytics.events) {
            // An event of another name fails the test here but is still listed, so the comparison
            // that follows shows it too.
            EXPECT_EQ(name, u"screen_viewed"_qs);
            views.append(properties);
        }
        return views;
    }

    [[nodiscard]] static AnalyticsProperties screenView(const QString& screen, const QString& previous = {})
    {
        AnalyticsProperties properties{{u"screen"_qs, screen}};
        if (!previous.isEmpty())
            properties.set(u"previous_screen"_qs, previous);
        return properties;
    }

    ScriptedAuthRepository m_auth;
    AppRouteServices m_services;
    AnalyticsContextProvider m_context;
    RecordingAnalytics m_analytics;
    std::optional<AppPlatform> m_platform;
    // Declared last and so destroyed first, before the repository, context and analytics it was
    // built with.
    std::optional<Router> m_router;
};

} // namespace vantoro::test
