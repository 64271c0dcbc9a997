/*
 * Starts the program's two entry points in a view and checks what they show. The main one is run
 * twice on a virtual clock, with a credential store that answers and with one that stays silent,
 * to fix how long the first page may be waited for.
 */
#include "main/entry_points.h"
#include "main/main_app_state.h"
#include "platform/channels/local_messenger_pair.h"
#include "routing/router.h"
#include "support/pending.h"
#include "support/silent_credential_store.h"
#include "support/test_app_environment.h"

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(EntryPointsTest, OverlayRunsItsOwnRoot)
{
    LocalMessengerPair channels;
    QQuickView view;
    entry::overlayMain({view, channels.appSide()}, nullptr);

    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    EXPECT_EQ(view.rootObject()->objectName(), u"overlayContentApp"_qs);
}

// The environment is taken by value so that it lives in the coroutine while that is suspended. The
// result goes out through the pointer, whose target has to outlive the wait.
QCoro::Task<void> startMain(UiInstance instance, AppEnvironment environment, std::unique_ptr<MainAppInstance>* app)
{
    *app = co_await entry::main(instance, std::move(environment));
}

TEST(EntryPointsTest, MainCompletesWithItsFirstPageButWaitsNoLongerForASilentCredentialStore)
{
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent credential store" : "credential store that answers");
        test::TestAppEnvironment test(QUrl(u"http://127.0.0.1:9"_qs));
        test::SilentCredentialStore* store = nullptr;
        if (silent) {
            auto owned = std::make_unique<test::SilentCredentialStore>();
            // Ownership passes to the environment, so this plain pointer is what the test keeps
            // for reaching the store later.
            store = owned.get();
            test.environment.credentials = std::move(owned);
        }
        test::VirtualClock& clock = *test.clock;
        LocalMessengerPair channels;
        QQuickView view;
        std::unique_ptr<MainAppInstance> app;
        const test::Pending<bool> started(
            test::finished(startMain({view, channels.appSide()}, std::move(test.environment), &app)));

        if (silent) {
            // One millisecond short of the limit the start must still be pending; the last
            // millisecond completes it.
            clock.advance(MainAppInstance::kFirstPageWait - std::chrono::milliseconds(1));
            EXPECT_FALSE(started.done());
            clock.advance(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(started.done());
        // The silent store leaves the path empty, as no page has been chosen yet.
        EXPECT_EQ(app->state().router()->path(), silent ? QString() : u"/landing"_qs);
        if (store)
            store->failAll();
    }
}

} // namespace
} // namespace vantoro
