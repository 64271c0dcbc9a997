#include "data/repositories/user/user_rating_repository.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/core/platform/app_platform.h"
#include "ui/written_test/session/written_test_screen_model.h"
#include "ui/written_test/written_test_fixture.h"
#include "ui/written_test/written_test_settings_route_host.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// This program is the phone edition from its first frame on.
const bool kPhoneEdition = [] {
    AppPlatform::configure(AppPlatformFlags::phone());
    // The desktop's relay runs on this machine.
    qputenv("VANTORO_RELAY_LOOPBACK", "1");
    return true;
}();

// The phone edition in its window against the sandbox, with the desktop program's relay on
// loopback, driven the way a user goes: pair, open the session, take a screenshot, crop it,
// read the answer.
class WrittenTestWalkthroughTest : public testing::Test {
protected:
    WrittenTestWalkthroughTest()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_app.start(std::move(environment.environment));
    }

    ~WrittenTestWalkthroughTest() override
    {
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    WrittenTestWalkthroughTest(const WrittenTestWalkthroughTest&) = delete;
    WrittenTestWalkthroughTest& operator=(const WrittenTestWalkthroughTest&) = delete;

    // Clicks the shown item named `name` where the user would.
    [[nodiscard]] bool click(const QString& name)
    {
        const QList<QQuickItem*> items = m_app.view().contentItem()->findChildren<QQuickItem*>(name);
        for (QQuickItem* item : items) {
            if (!item->isVisible() || !item->isEnabled())
                continue;
            QTest::mouseClick(&m_app.view(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            return true;
        }
        return false;
    }

    // Whether the page on top of everything, also one pushed outside the route table, is
    // `name` and its transition has ended.
    [[nodiscard]] bool showsOnTop(const QString& name)
    {
        const auto* stack = m_app.view().rootObject()->findChild<QQuickItem*>(u"rootRouteStack"_qs);
        return topScreen() == name && stack && !stack->property("busy").toBool();
    }

    [[nodiscard]] QString topScreen()
    {
        const RouteStack& pages = *m_app.router().rootStack();
        return pages.count() > 0 ? pages.page(pages.count() - 1)->name() : QString();
    }

    [[nodiscard]] qint64 completedQuestions()
    {
        const Result<qint64> count = m_app.app().scope().get<UserRatingRepository>().getCompletedWrittenTestCount();
        return count.ok() ? count.value() : -1;
    }

    sandbox::SandboxService m_sandbox;
    test::WrittenTestDesktop m_desktop;
    test::RunningApp m_app;
    std::vector<QCoro::Task<QVariant>> m_pushed;
};

TEST_F(WrittenTestWalkthroughTest, APastedAddressLeadsToAStreamedAnswerThatCountsOnce)
{
    ASSERT_TRUE(AppPlatform::current().canReceiveWrittenTest());
    ASSERT_TRUE(m_app.show({390, 844}));
    test::signInToSandbox(m_app.app().scope(), m_sandbox);
    Router& router = m_app.router();
    router.go(u"/"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));

    // Settings: the address the desktop's relay screen copies, pasted.
    m_pushed.emplace_back(router.pushLocation(u"/copilot/written-test/settings"_qs));
    ASSERT_TRUE(m_app.waitForPath(u"/copilot/written-test/settings"_qs));
    auto* settings = qobject_cast<WrittenTestSettingsRouteHost*>(router.currentPage()->viewModel());
    ASSERT_NE(settings, nullptr);
    WrittenTestCopilotViewModel& viewModel = *settings->viewModel();
    ASSERT_TRUE(test::eventually([&] { return !viewModel.load()->running(); }));
    ASSERT_TRUE(viewModel.applyPairingAddress(m_desktop.start(), WrittenTestPairingSource::paste));
    const Result<void> connected = test::runTask(viewModel.connectToPc());
    ASSERT_TRUE(connected.ok()) << connected.toString().toStdString();
    EXPECT_EQ(viewModel.pairingStatus(), WrittenTestPairingStatus::connected);

    // The session, handed the settings' view model.
    m_pushed.emplace_back(router.pushLocation(u"/copilot/written-test/session"_qs, QVariant::fromValue(&viewModel)));
    ASSERT_TRUE(m_app.waitForPath(u"/copilot/written-test/session"_qs));
    EXPECT_EQ(m_app.shownScreen(), u"WrittenTestScreen"_qs);
    const qint64 answeredBefore = completedQuestions();

    ASSERT_TRUE(click(u"written-test-screenshot"_qs));
    ASSERT_TRUE(test::eventually([&] { return showsOnTop(u"ImageCropScreen"_qs); }, 10s));
    ASSERT_TRUE(click(u"image-crop-confirm"_qs));
    ASSERT_TRUE(test::eventually([&] { return showsOnTop(u"WrittenTestScreen"_qs); }, 5s));

    // The answer grows piece by piece on the new page.
    QList<qsizetype> sizes;
    const auto answer = [&] {
        const QList<WrittenQuestionAnswer> pages = viewModel.writtenQuestionAnswers();
        return pages.isEmpty() ? QString() : pages.back().answer;
    };
    ASSERT_TRUE(test::eventually(
        [&] {
            const qsizetype size = answer().size();
            if (size > 0 && (sizes.isEmpty() || sizes.last() != size))
                sizes.append(size);
            return completedQuestions() != answeredBefore;
        },
        30s));
    EXPECT_EQ(viewModel.writtenQuestionAnswers().size(), 1);
    EXPECT_GE(sizes.size(), 3) << "the answer came in one piece";
    EXPECT_TRUE(std::is_sorted(sizes.cbegin(), sizes.cend()));
    EXPECT_TRUE(answer().contains(u"$$"_qs)) << answer().toStdString();
    EXPECT_EQ(completedQuestions(), answeredBefore + 1);
    EXPECT_EQ(viewModel.currentQuestionIndex(), 0);
}

} // namespace
} // namespace vantoro
