/*
 * Drives FlashNotificationManager with a virtual clock and checks what its toasts and its banner
 * show at chosen moments. Toasts are read through the rows of their model, the banner through its
 * getters and its change signal. Time moves only when a test advances the clock, so each limit can
 * be checked one millisecond before it and exactly on it. A count of pending timers shows that
 * nothing is left running afterwards.
 */
#include "support/virtual_clock.h"
#include "utils/notification/flash_notification.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// The member order matters: the manager is built on the clock and the tester on the manager's
// toast model, and destruction runs the other way round.
class NotificationTest : public testing::Test {
protected:
    // Lists only the toasts that have a place on screen; those still waiting are not rows and are
    // counted by pendingCount instead.
    [[nodiscard]] QStringList shownToasts() const
    {
        QStringList messages;
        ToastQueue* toasts = m_manager.toasts();
        for (int row = 0; row < toasts->rowCount(); ++row)
            messages.append(toasts->index(row).data(ToastQueue::MessageRole).toString());
        return messages;
    }

    test::VirtualClock m_clock;
    mutable FlashNotificationManager m_manager{m_clock};
    // Checks the model's consistency whenever its rows change; in Fatal mode a breach aborts the
    // run at the change that caused it.
    QAbstractItemModelTester m_tester{m_manager.toasts(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Each toast has its own three seconds. The first starts at 0 and is still there at 2999 ms but
// gone at 3000; the second starts at 500 and lasts from there to 3500.
TEST_F(NotificationTest, TwoToastsInQuickSuccessionEachStayThreeSeconds)
{
    m_manager.showErrorToast(u"first"_qs);
    m_clock.advance(500ms);
    m_manager.showInfoToast(u"second"_qs);
    EXPECT_EQ(shownToasts(), (QStringList{u"first"_qs, u"second"_qs}));
    EXPECT_TRUE(m_manager.toasts()->index(0).data(ToastQueue::IsErrorRole).toBool());
    EXPECT_FALSE(m_manager.toasts()->index(1).data(ToastQueue::IsErrorRole).toBool());

    m_clock.advance(2499ms);
    EXPECT_EQ(shownToasts(), (QStringList{u"first"_qs, u"second"_qs}));
    m_clock.advance(1ms);
    EXPECT_EQ(shownToasts(), QStringList{u"second"_qs});
    m_clock.advance(499ms);
    EXPECT_EQ(shownToasts(), QStringList{u"second"_qs});
    m_clock.advance(1ms);
    EXPECT_EQ(shownToasts(), QStringList());
    EXPECT_EQ(m_clock.pendingTimers(), 0);
}

// Four toasts compete for three places. The fourth gets one at 3000 ms and its time starts only
// then, so it is still shown at 5999 ms and gone at 6000.
TEST_F(NotificationTest, ToastsBeyondTheVisibleOnesWaitAndThenStayTheirFullTime)
{
    for (int i = 1; i <= ToastQueue::maxVisible + 1; ++i)
        m_manager.showInfoToast(QString::number(i));
    EXPECT_EQ(shownToasts(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(m_manager.toasts()->pendingCount(), 1);

    m_clock.advance(3s);
    EXPECT_EQ(shownToasts(), QStringList{u"4"_qs});
    m_clock.advance(2999ms);
    EXPECT_EQ(shownToasts(), QStringList{u"4"_qs});
    m_clock.advance(1ms);
    EXPECT_EQ(shownToasts(), QStringList());
}

TEST_F(NotificationTest, BannerStaysItsSecondsUnlessDismissedEarly)
{
    QSignalSpy changed(&m_manager, &FlashNotificationManager::bannerChanged);
    // Dropping the returned controller does not close the banner; only its time, a dismissal or a
    // replacement does.
    std::ignore = m_manager.showTopSnackBar(5s, u"Question?"_qs, u"New question"_qs);
    EXPECT_TRUE(m_manager.bannerShown());
    EXPECT_EQ(m_manager.bannerTitle(), u"New question"_qs);
    EXPECT_EQ(m_manager.bannerMessage(), u"Question?"_qs);
    m_clock.advance(4999ms);
    EXPECT_TRUE(m_manager.bannerShown());
    m_clock.advance(1ms);
    EXPECT_FALSE(m_manager.bannerShown());
    // One change for showing the banner and one for its expiry.
    EXPECT_EQ(changed.count(), 2);

    const TopSnackBarController controller = m_manager.showTopSnackBar(5s, u"m"_qs, u"t"_qs);
    controller.dismiss();
    EXPECT_FALSE(m_manager.bannerShown());
    // Dismissing early must also stop the five-second timer, not just hide the banner.
    EXPECT_EQ(m_clock.pendingTimers(), 0);
}

// A controller belongs to the banner it was returned for, so dismissing through the first one must
// not touch the second.
TEST_F(NotificationTest, ControllerOfAReplacedBannerLeavesTheNewOneAlone)
{
    const TopSnackBarController first = m_manager.showTopSnackBar(3s, u"one"_qs, u"t"_qs);
    std::ignore = m_manager.showTopSnackBar(3s, u"two"_qs, u"t"_qs);
    first.dismiss();
    EXPECT_TRUE(m_manager.bannerShown());
    EXPECT_EQ(m_manager.bannerMessage(), u"two"_qs);
    // The first banner's timer is gone with it.
    m_clock.advance(3s);
    EXPECT_FALSE(m_manager.bannerShown());
}

// A tap leaves the banner up. The second banner has no action and must not inherit the first
// one's, so the count stays at 1.
TEST_F(NotificationTest, TappingTheBannerRunsItsActionOnlyWhenItHasOne)
{
    int taps = 0;
    std::ignore = m_manager.showTopSnackBar(3s, u"m"_qs, u"t"_qs, [&taps] { ++taps; });
    m_manager.tapBanner();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(m_manager.bannerShown());

    std::ignore = m_manager.showTopSnackBar(3s, u"m"_qs, u"t"_qs);
    m_manager.tapBanner();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(m_manager.bannerShown());

    m_manager.dismissBanner();
    EXPECT_FALSE(m_manager.bannerShown());
}

// The action replaces the very banner it belongs to while it is still running, and the tap must
// not undo that once the action returns.
TEST_F(NotificationTest, BannerActionMayShowTheNextBanner)
{
    std::ignore = m_manager.showTopSnackBar(
        3s, u"first"_qs, u"t"_qs, [this] { std::ignore = m_manager.showTopSnackBar(3s, u"next"_qs, u"t"_qs); });
    m_manager.tapBanner();
    EXPECT_EQ(m_manager.bannerMessage(), u"next"_qs);
}

} // namespace
} // namespace vantoro
