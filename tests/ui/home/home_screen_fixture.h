/*
 * Sets up a signed-in router over the app's routes and fake services for tests of the home. The
 * script helpers change what the shared m_services will answer or has stored, and the read helpers
 * look at the requests, preferences and toasts that came of it. homeServices bundles the same
 * objects for the code under test, so both sides see one state. Scripting belongs before the step
 * that asks for the answer.
 */
#pragma once

#include "data/services/analytics/analytics_context_provider.h"
#include "l10n/app_localizations.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "routing/scripted_auth_repository.h"
#include "support/app_route_services.h"
#include "support/fake_update_routes.h"
#include "support/recording_analytics.h"
#include "ui/core/platform/app_platform.h"
#include "ui/home/home_services.h"
#include "ui/interview/copilot_entry_actions.h"
#include "utils/notification/toast_queue.h"

#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {

// Keeps the flows started instead of starting them.
class RecordingEntryActions final : public CopilotEntryActions {
public:
    // The list is borrowed, so it has to outlive this object; the caller reads the started flows
    // from it.
    explicit RecordingEntryActions(QStringList& started)
        : m_started(started)
    {
    }

    // One pending value is enough for the longer entry. Which one it was, and what it held, is not
    // kept.
    void startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment,
                        std::optional<QString> pendingResumeId) override
    {
        m_started.append(pendingJdAttachment || pendingResumeId ? u"interview with pending values"_qs
                                                                : u"interview"_qs);
    }
    void startWrittenTest() override { m_started.append(u"written test"_qs); }

private:
    QStringList& m_started;
};

// The services of the home over fake services, a signed-in router over the app's routes,
// and ways to script what the service and the device say.
class HomeScreenFixture : public ::testing::Test {
protected:
    HomeScreenFixture()
    {
        // ASSERT_TRUE returns from the function, which a constructor doesn't allow, so a failure
        // is only recorded here. The sign-in comes before the first navigation, so "/" is asked
        // for as a signed-in user.
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_engine));
        m_auth.startSignedIn(true);
        m_router.go(u"/"_qs);
    }

    // The overload takes another platform, with the router and all other services unchanged.
    [[nodiscard]] HomeServices homeServices() { return homeServices(m_platform); }
    [[nodiscard]] HomeServices homeServices(const AppPlatform& platform)
    {
        return HomeServices{
            .navigator = m_router,
            .dialogs = m_services.dialogs,
            .notifications = m_services.notifications,
            .launcher = m_services.launcher,
            .settings = m_services.settings,
            .platform = platform,
            .clock = m_services.api.clock,
            .website = m_services.website,
            .updater = &m_services.updater,
        };
    }

    // The version document with this announcement for the app.
    void announce(const QString& zh, const QString& en)
    {
        // Starts from the complete fake document and replaces only the app's banner, so the rest
        // of the document still has its usual values.
        auto document = FakeUpdateRoutes{}.versionDocument();
        document["interview"]["notification"]["banner"]["app"] = {{"en", en.toStdString()}, {"zh", zh.toStdString()}};
        m_services.versionHost.route("GET", FakeUpdateRoutes::kDocumentPath, ServiceReply{.body = document.dump()});
    }

    // The update check proposes 2.4.0 with this action ("optional_update", ...) and page.
    void proposeUpdate(const QString& action, const QString& page = u"https://www.vantoro.app/download"_qs)
    {
        FakeUpdateRoutes routes;
        routes.action = action;
        routes.downloadPage = page;
        // Kept in memory for a second only, so a test can change its mind.
        routes.cacheTtlSeconds = 1;
        routes.installCheckOn(m_services.api.service);
    }

    // A failed ASSERT leaves only this helper, not the test that called it; the test runs on with
    // the old language.
    void useLanguage(const QString& language)
    {
        ASSERT_TRUE(m_services.settings.setLocale(AppLocale::parse(language)).ok());
    }

    // The device has this much use: the rating prompt is due from 45 minutes on.
    void useFor(qint64 minutes)
    {
        ASSERT_TRUE(m_services.preferences.set(UserRatingRepository::kInterviewDurationMinutesKey, minutes).ok());
    }

    [[nodiscard]] bool markedAsRated()
    {
        // A key that was never written counts as not rated.
        return m_services.preferences.get<bool>(UserRatingRepository::kUserHasRatedAppKey).value().value_or(false);
    }

    // Gives the contents in the order the requests were recorded, and an empty list before the
    // first. A body without "content" makes at() throw, so it can't pass for an empty feedback.
    [[nodiscard]] std::vector<std::string> feedbackSent()
    {
        std::vector<std::string> contents;
        for (const auto& request : m_services.api.service.requests().all()) {
            if (request.path == "/api/user/feedback")
                contents.push_back(Json::parse(request.body).at("content").get<std::string>());
        }
        return contents;
    }

    // Returns either the error messages or the others, never both, in row order. It reads the
    // queue as it stands and doesn't wait for a toast to arrive.
    [[nodiscard]] QStringList toasts(bool errors)
    {
        QStringList messages;
        ToastQueue* queue = m_services.notifications.toasts();
        for (int row = 0; row < queue->rowCount(); ++row) {
            const QModelIndex index = queue->index(row);
            if (index.data(ToastQueue::IsErrorRole).toBool() == errors)
                messages.append(index.data(ToastQueue::MessageRole).toString());
        }
        return messages;
    }

    // Keeps handling events while it waits, up to five seconds of real time, and returns false
    // when they run out. The result has to be checked, or a timeout goes unnoticed.
    [[nodiscard]] static bool eventually(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, 5000);
    }

    // The texts the page shows, in English.
    QQmlEngine m_engine;
    AppLocalizations m_texts;
    AppRouteServices m_services;
    AppPlatform m_platform{AppPlatformFlags::desktop()};
    ScriptedAuthRepository m_auth;
    AnalyticsContextProvider m_analyticsContext;
    RecordingAnalytics m_analytics;
    // Built from the services, platform, sign-in and analytics members above. Members are made in
    // the order they are declared, so this one has to stay below them.
    Router m_router{appRoutes(m_services.context(m_platform, m_auth)), m_auth, m_analyticsContext, m_analytics};
};

} // namespace vantoro::test
