/*
 * Starts the whole app against a local fake service and checks what the user ends up with: the
 * first page, the language and font scale, the toasts and the update dialog. A test first prepares
 * credentials, preferences, service routes or a plugin, then calls start(), which moves the
 * environment into the app, and then, except in one expired-session case, show(). Navigation and
 * requests go on while the event loop runs, so their results are waited for rather than read at
 * once.
 */
#include "data/services/app_settings/app_settings_provider.h"
#include "data/repositories/auth/auth_repository_impl.h"
#include "data/repositories/user/user_repository.h"
#include "data/services/preferences_service.h"
#include "main/main_app_state.h"
#include "routing/router.h"
#include "support/fake_account_routes.h"
#include "support/fake_service.h"
#include "support/fake_update_routes.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/scripted_self_update_plugin.h"
#include "support/test_app_environment.h"
#include "ui/core/themes/theme.h"
#include "utils/notification/flash_notification.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

QStringList toastsOf(test::RunningApp& app)
{
    QStringList messages;
    const ToastQueue* queue = app.app().scope().get<FlashNotificationManager>().toasts();
    for (int row = 0; row < queue->rowCount(); ++row)
        messages.append(queue->data(queue->index(row), ToastQueue::MessageRole).toString());
    return messages;
}

// The real app started by its entry point against a fake service that knows one account.
class MainAppTest : public testing::Test {
protected:
    // The routes are in place before a test starts the app, so its first requests already find the
    // account.
    MainAppTest() { m_account.installOn(m_service); }
    // The theme is one object for the whole process; a scale of 1.3 applied by one test would
    // otherwise still hold in the next.
    ~MainAppTest() override { Theme::instance().setFontScale(1.0); }

    void storeToken(const QString& token)
    {
        ASSERT_TRUE(
            test::runTask(m_test.credentials->write(QString::fromUtf16(PreferencesService::kTokenKey), token)).ok());
    }

    // Works once per test, since the environment is moved out of the fixture.
    void start() { m_app.start(std::move(m_test.environment)); }

    // Declared before m_test, which takes its base URL. Members are destroyed in reverse order, so
    // the app goes before the service it talks to.
    test::FakeService m_service;
    test::FakeAccountRoutes m_account;
    test::TestAppEnvironment m_test{m_service.baseUrl()};
    test::RunningApp m_app;
};

TEST_F(MainAppTest, ASignedOutUserStartsOnTheLandingPage)
{
    start();
    ASSERT_TRUE(m_app.show());
    ASSERT_TRUE(m_app.waitForPath(u"/landing"_qs));
    EXPECT_EQ(m_app.shownScreen(), u"LandingScreen"_qs);
}

TEST_F(MainAppTest, ASignedInUserStartsOnTheHomeInsideTheShell)
{
    storeToken(m_account.token);
    start();
    ASSERT_TRUE(m_app.show());
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    EXPECT_EQ(m_app.shownScreen(), u"InterviewHomeScreen"_qs);
}

TEST_F(MainAppTest, TheFirstFrameIsChineseAtScaleOneThenTheStoredSettingsApply)
{
    ASSERT_TRUE(m_test.preferences->set(AppSettingsProvider::localeKey.toString(), u"en"_qs).ok());
    ASSERT_TRUE(m_test.preferences->set(AppSettingsProvider::fontScaleKey.toString(), 1.3).ok());
    start();

    // What the scene graph takes over for the first frame.
    std::optional<std::pair<QString, qreal>> firstFrame;
    // Direct, because the signal may come from the render thread while the GUI thread waits: the
    // lambda then reads the values this very frame is made with. A queued call would run later,
    // when the stored settings may already be in place.
    QObject::connect(
        &m_app.view(), &QQuickWindow::afterSynchronizing, &m_app.view(),
        [&firstFrame] {
            // Later frames emit the signal too; the first values must not be overwritten by them.
            if (!firstFrame)
                firstFrame.emplace(qtTrId("core_back"), Theme::instance().fontScale());
        },
        Qt::DirectConnection);
    // The stored language is en, but it is not in effect until the first frame is out.
    EXPECT_EQ(m_app.app().state().language(), u"zh"_qs);
    ASSERT_TRUE(m_app.show());

    ASSERT_TRUE(firstFrame.has_value());
    EXPECT_EQ(firstFrame->first, u"返回"_qs);
    EXPECT_EQ(firstFrame->second, 1.0);
    EXPECT_EQ(m_app.app().state().language(), u"en"_qs);
    EXPECT_EQ(qtTrId("core_back"), u"Back"_qs);
    EXPECT_DOUBLE_EQ(Theme::instance().fontScale(), 1.3);
}

TEST_F(MainAppTest, AnExpiredSessionEndsOnTheSignInPage)
{
    struct Case {
        const char* name;
        bool afterFirstFrame;
        QStringList toasts;
        QString finalPath;
    };
    const std::vector<Case> cases{
        {"after the first frame", true, {QString::fromUtf16(AuthRepositoryImpl::kSessionExpiredMessage)}, u"/login"_qs},
        // Before the root view installed its hooks, only the sign-out happens; the router's
        // refresh then sends the signed-out user to the landing page.
        {"before the first frame", false, {}, u"/landing"_qs},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case gets its own environment and app; the fixture's m_test and m_app stay
        // unstarted here.
        test::TestAppEnvironment environment(m_service.baseUrl());
        // Kept for the wait below, which looks at the secrets after the environment has moved into
        // the app.
        const test::MemoryCredentialStore* credentials = environment.credentials;
        ASSERT_TRUE(test::runTask(environment.credentials->write(QString::fromUtf16(PreferencesService::kTokenKey),
                                                                 u"expired-token"_qs))
                        .ok());
        test::RunningApp app;
        app.start(std::move(environment.environment));
        if (item.afterFirstFrame) {
            ASSERT_TRUE(app.show());
        }
        // The stored token takes the app to the home path first, even though the service will not
        // accept it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.router().path() == u"/"; }));
        AuthRepository& auth = app.app().scope().get<AuthRepository>();

        // In the case without a window, this request is what meets the rejection and sets off the
        // sign-out.
        const auto profile = test::runTask(app.app().scope().get<UserRepository>().getUserProfile());
        EXPECT_FALSE(profile.ok());
        EXPECT_FALSE(test::runTask(auth.isAuthenticated()));
        // The sign-out finishes after the navigation; its notification leaves the page as it is.
        ASSERT_TRUE(QTest::qWaitFor([&] { return credentials->secrets().isEmpty(); }));
        ASSERT_TRUE(app.waitForPath(item.finalPath));
        // One more turn of the event loop, so that a late navigation would show in the check that
        // follows.
        QCoreApplication::processEvents();
        EXPECT_EQ(app.router().path(), item.finalPath);

        // Every request the pages made with the expired token shows the toast again.
        const QStringList shown = toastsOf(app);
        // Compares just whether there are toasts, since their number depends on how many requests
        // were refused.
        EXPECT_EQ(shown.isEmpty(), item.toasts.isEmpty());
        for (const QString& toast : shown)
            EXPECT_EQ(toast, item.toasts.value(0));
    }
}

TEST_F(MainAppTest, AFailingUpdateDriverNeitherDelaysNorStopsTheApp)
{
    // Set up before start(), so that the app's call at startup already meets the failure.
    test::ScriptedSelfUpdatePlugin plugin(m_app.hostSide());
    plugin.failing = {u"setScheduledCheckInterval"_qs};
    plugin.failureMessage = u"no update framework"_qs;
    start();

    ASSERT_TRUE(m_app.show());
    ASSERT_TRUE(m_app.waitForPath(u"/landing"_qs));
    EXPECT_TRUE(plugin.listening());
    // Exactly one call: up to this point the app has neither repeated the failed call nor made
    // another.
    EXPECT_EQ(plugin.calls, QStringList{u"setScheduledCheckInterval"_qs});
}

TEST_F(MainAppTest, QuittingWithTheForcedUpdateDialogOpenEndsItsTasksAtOnce)
{
    const test::FakeUpdateRoutes update{.action = u"force_update"_qs};
    // Installed before start(), so the app's update check finds this answer.
    update.installCheckOn(m_service);
    storeToken(m_account.token);
    start();
    ASSERT_TRUE(m_app.show());
    // A QPointer turns null when its object is destroyed, so the checks after quit() can tell that
    // the dialog is gone without touching freed memory.
    QPointer<QObject> dialog;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = m_app.view().rootObject()->findChild<QObject*>(u"appUpdateDialog"_qs);
        return dialog != nullptr;
    }));
    // It lives in the frames of the tasks that show the dialog, and goes when they end.
    const QPointer<QObject> dialogModel = dialog->property("viewModel").value<QObject*>();
    ASSERT_NE(dialogModel, nullptr);

    m_app.quit();

    // No turn of the event loop lies between quit() and these checks, so both objects must be gone
    // by the time quit() returns.
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(dialogModel, nullptr);
}

} // namespace
} // namespace vantoro
