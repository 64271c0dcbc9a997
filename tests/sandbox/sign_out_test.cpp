#include "data/repositories/auth/auth_repository_impl.h"
#include "data/services/preferences_service.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/home/view_models/home_shell_view_model.h"
#include "utils/notification/flash_notification.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The signed-in app against the sandbox in windows of every layout, signed out from its
// settings page as a user does it: the "我" tab below 700 pixels, the sidebar's entry from
// there on.
class SignOutTest : public testing::TestWithParam<int> {
protected:
    SignOutTest() { m_sandbox.applyTo(m_test.environment.settings); }

    // The shown item of that name, dialogs' included; pages below the top one keep theirs.
    [[nodiscard]] QQuickItem* visible(const QString& objectName)
    {
        return visibleIn(m_app.view().contentItem(), objectName);
    }

    static QQuickItem* visibleIn(QQuickItem* item, const QString& objectName)
    {
        if (!item->isVisible())
            return nullptr;
        if (item->objectName() == objectName)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = visibleIn(child, objectName))
                return found;
        }
        return nullptr;
    }

    [[nodiscard]] bool click(const QString& objectName)
    {
        if (!QTest::qWaitFor([&] { return visible(objectName) != nullptr; }))
            return false;
        QQuickItem* item = visible(objectName);
        QTest::mouseClick(&m_app.view(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }

    [[nodiscard]] QStringList toasts()
    {
        QStringList messages;
        const ToastQueue* queue = m_app.app().scope().get<FlashNotificationManager>().toasts();
        for (int row = 0; row < queue->rowCount(); ++row)
            messages.append(queue->data(queue->index(row), ToastQueue::MessageRole).toString());
        return messages;
    }

    sandbox::SandboxService m_sandbox;
    test::TestAppEnvironment m_test{m_sandbox.baseUrl()};
    test::RunningApp m_app;
};

TEST_P(SignOutTest, ADeliberateSignOutEndsOnTheLandingPageWithoutTheExpiryPath)
{
    const test::MemoryCredentialStore* credentials = m_test.credentials;
    ASSERT_TRUE(test::runTask(m_test.credentials->write(QString::fromUtf16(PreferencesService::kTokenKey),
                                                        m_sandbox.account().token))
                    .ok());
    m_app.start(std::move(m_test.environment));
    ASSERT_TRUE(m_app.show(QSize(GetParam(), 844)));
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    const bool compact = GetParam() < 700;
    ASSERT_TRUE(click(compact ? u"bottomTab_2"_qs : u"sidebarItem_settings"_qs));
    ASSERT_TRUE(m_app.waitForPath(u"/settings"_qs));
    // The shell's user entry loads the profile when it is built; from now on nothing may ask
    // for it, since its request would go out without a session.
    const QPointer<HomeShellViewModel> shell
        = qobject_cast<HomeShellViewModel*>(m_app.router().rootStack()->page(0)->viewModel());
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell->userProfile()->running(); }));
    const QSignalSpy profileLoads(shell->userProfile(), &CommandBase::changed);

    // Scrolled to the end, where the row is in narrow windows.
    QQuickItem* page = visible(u"settingScroll"_qs);
    ASSERT_NE(page, nullptr);
    page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
    ASSERT_TRUE(click(u"settingLogoutRow"_qs));
    ASSERT_TRUE(click(u"logoutConfirmLogout"_qs));

    ASSERT_TRUE(m_app.waitForPath(u"/landing"_qs));
    EXPECT_TRUE(credentials->secrets().isEmpty());
    // The shell has left the window and gone; a load it started on its way out started then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.isNull(); }));
    EXPECT_EQ(profileLoads.count(), 0);
    EXPECT_FALSE(toasts().contains(QString::fromUtf16(AuthRepositoryImpl::kSessionExpiredMessage)));
    EXPECT_EQ(m_app.router().path(), u"/landing"_qs);
}

INSTANTIATE_TEST_SUITE_P(Widths, SignOutTest, testing::Values(390, 800, 1280));

} // namespace
} // namespace vantoro
