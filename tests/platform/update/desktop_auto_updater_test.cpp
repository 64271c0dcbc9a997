/*
 * Drives the desktop updater over a pair of connected messengers, with a scripted plugin at the
 * other end that records calls, sends events and fails on request. Events travel through the event
 * loop, so tests wait for a state with reaches() before they go on. Commands are checked at two
 * moments: right after the call, for what the user sees at once, and after runTask(), for the
 * outcome. SetUp() waits until the plugin is listened to, so that the first event of a test has a
 * receiver.
 */
#include "platform/channels/local_messenger_pair.h"
#include "platform/update/desktop_auto_updater.h"
#include "support/run_task.h"
#include "support/scripted_self_update_plugin.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Phase = DesktopUpdatePhase;
using test::runTask;
using test::ScriptedSelfUpdatePlugin;

DesktopUpdateState state(Phase phase, double progress = 0, std::optional<QString> version = {},
                         std::optional<QString> error = {})
{
    return DesktopUpdateState{.phase = phase, .progress = progress, .version = version, .errorMessage = error};
}

class DesktopAutoUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runTask(m_updater.init());
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_plugin.listening(); }, 5000));
    }

    // Events arrive on later turns of the event loop, in order.
    [[nodiscard]] bool reaches(const DesktopUpdateState& expected)
    {
        // Gives true as soon as the state matches and false after 5 seconds. A state that is
        // replaced at once can slip by between two looks, so wait for one that lasts.
        return QTest::qWaitFor([&] { return m_updater.state() == expected; }, 5000);
    }

    // The pair comes first because the plugin and the updater are built on its two sides, and it
    // is destroyed after them.
    LocalMessengerPair m_pair;
    ScriptedSelfUpdatePlugin m_plugin{m_pair.hostSide()};
    DesktopAutoUpdater m_updater{m_pair.appSide()};
};

TEST_F(DesktopAutoUpdaterTest, InitSubscribesOnceAndSwitchesScheduledChecksOff)
{
    // This is the second init() after the one in SetUp(). A single recorded call shows that the
    // repeat asked nothing of the plugin.
    runTask(m_updater.init());
    EXPECT_EQ(m_plugin.calls, QStringList{u"setScheduledCheckInterval"_qs});
}

TEST_F(DesktopAutoUpdaterTest, EventsBecomeStates)
{
    struct Step {
        QString type;
        QVariantMap data;
        DesktopUpdateState expected;
    };
    // The steps share one updater, so the order matters and the expected states show what carries
    // over. Version 2.4.0 stays until an error clears it, and an error text survives
    // download-started but not dismissed. Progress is kept between 0 and 1: 50 of 200 gives 0.25,
    // 300 of 200 gives 1, and a total of 0 gives 0 instead of a division by it. A progress that is
    // no number counts as 0.
    const Step steps[] = {
        {u"checking"_qs, {}, state(Phase::checking)},
        {u"update-available"_qs, {{u"version"_qs, u"2.4.0"_qs}}, state(Phase::downloading, 0, u"2.4.0"_qs)},
        {u"download-progress"_qs,
         {{u"received"_qs, 50}, {u"total"_qs, 200}},
         state(Phase::downloading, 0.25, u"2.4.0"_qs)},
        {u"download-progress"_qs,
         {{u"received"_qs, 300}, {u"total"_qs, 200}},
         state(Phase::downloading, 1, u"2.4.0"_qs)},
        {u"download-progress"_qs, {{u"received"_qs, 300}, {u"total"_qs, 0}}, state(Phase::downloading, 0, u"2.4.0"_qs)},
        {u"extracting"_qs, {{u"progress"_qs, 1.7}}, state(Phase::extracting, 1, u"2.4.0"_qs)},
        {u"extracting"_qs, {{u"progress"_qs, u"half"_qs}}, state(Phase::extracting, 0, u"2.4.0"_qs)},
        {u"update-ready"_qs, {}, state(Phase::readyToInstall, 1, u"2.4.0"_qs)},
        {u"installing"_qs, {}, state(Phase::installing, 1, u"2.4.0"_qs)},
        {u"installed"_qs, {}, state(Phase::installed, 1, u"2.4.0"_qs)},
        {u"error"_qs, {}, state(Phase::error, 0, {}, u"更新出错"_qs)},
        {u"download-started"_qs, {}, state(Phase::downloading, 0, {}, u"更新出错"_qs)},
        {u"error"_qs, {{u"error"_qs, u"disk full"_qs}}, state(Phase::error, 0, {}, u"disk full"_qs)},
        {u"dismissed"_qs, {}, state(Phase::idle)},
        {u"update-available"_qs, {}, state(Phase::downloading)},
        {u"update-not-available"_qs, {}, state(Phase::idle)},
    };
    // Neighbouring rows expect different states, so reaches() cannot succeed on what the previous
    // step left. Keep that when adding a row.
    for (const Step& step : steps) {
        m_plugin.send(step.type, step.data);
        EXPECT_TRUE(reaches(step.expected))
            << step.type.toStdString() << " gave " << m_updater.state().toString().toStdString();
    }
}

TEST_F(DesktopAutoUpdaterTest, UnknownAndRepeatedEventsNotifyNobody)
{
    m_plugin.send(u"checking"_qs);
    ASSERT_TRUE(reaches(state(Phase::checking)));
    QSignalSpy changed(&m_updater, &DesktopAutoUpdater::stateChanged);
    m_plugin.send(u"checking"_qs);
    m_plugin.send(u"appcast-loaded"_qs);
    // This event doubles as a marker. Events arrive in order, so once its state shows, the two
    // before it have been handled, and a count of 1 means that they notified nobody.
    m_plugin.send(u"update-ready"_qs, {{u"version"_qs, u"3.0"_qs}});
    ASSERT_TRUE(reaches(state(Phase::readyToInstall, 1, u"3.0"_qs)));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DesktopAutoUpdaterTest, CheckFailureShowsTheMessageOrTheFallback)
{
    m_plugin.failing = QStringList{u"checkForUpdates"_qs};
    runTask(m_updater.check());
    // No waiting is needed, as the task has set the state by the time it ends.
    EXPECT_EQ(m_updater.state(), state(Phase::error, 0, {}, u"更新检查失败"_qs));

    m_plugin.failureMessage = u"feed unreachable"_qs;
    runTask(m_updater.check(u"https://feed.example/appcast.xml"_qs));
    EXPECT_EQ(m_updater.state(), state(Phase::error, 0, {}, u"feed unreachable"_qs));
    // The first check named no address and left the feed alone. The second sets the feed before it
    // checks, so that the check uses the new address.
    EXPECT_EQ(
        m_plugin.calls,
        (QStringList{u"setScheduledCheckInterval"_qs, u"checkForUpdates"_qs, u"setFeedUrl"_qs, u"checkForUpdates"_qs}));
}

TEST_F(DesktopAutoUpdaterTest, InstallShowsInstallingAtOnceAndFailsToTheFallbackText)
{
    m_plugin.send(u"update-ready"_qs, {{u"version"_qs, u"2.4.0"_qs}});
    ASSERT_TRUE(reaches(state(Phase::readyToInstall, 1, u"2.4.0"_qs)));
    m_plugin.failing = QStringList{u"installUpdate"_qs};

    // The task is held and not yet run to its end, so the next line sees the state before the
    // plugin's refusal arrives.
    auto installing = m_updater.install();
    EXPECT_EQ(m_updater.state().phase, Phase::installing);
    runTask(std::move(installing));
    EXPECT_EQ(m_updater.state(), state(Phase::error, 0, {}, u"安装失败"_qs));
}

TEST_F(DesktopAutoUpdaterTest, DismissGoesIdleAtOnceEvenWhenCancelFails)
{
    m_plugin.send(u"update-available"_qs, {{u"version"_qs, u"2.4.0"_qs}});
    ASSERT_TRUE(reaches(state(Phase::downloading, 0, u"2.4.0"_qs)));
    m_plugin.failing = QStringList{u"cancelUpdate"_qs};

    auto dismissing = m_updater.dismiss();
    EXPECT_EQ(m_updater.state(), DesktopUpdateState::idle());
    runTask(std::move(dismissing));
    // The refused cancelUpdate must not turn into an error state, as the user has already
    // dismissed the update.
    EXPECT_EQ(m_updater.state(), DesktopUpdateState::idle());
    EXPECT_TRUE(m_plugin.calls.contains(u"cancelUpdate"_qs));
}

TEST(DesktopUpdateStateTest, CopyKeepsTheFailureTextAndTextFormNamesEverything)
{
    const DesktopUpdateState failed = DesktopUpdateState::failed(u"x"_qs);
    // No error is passed here, and the text x stays although the phase is no longer an error. The
    // download-started step in EventsBecomeStates relies on the same carry-over.
    const DesktopUpdateState copy = failed.copyWith(Phase::downloading, 0.5, u"1.2"_qs);
    EXPECT_EQ(copy.errorMessage, u"x"_qs);
    EXPECT_EQ(copy.toString(),
              u"DesktopUpdateState(DesktopUpdatePhase.downloading, progress=0.5, version=1.2, err=x)"_qs);
}

} // namespace
} // namespace vantoro
