/*
 * Tests the app's overlay client against a host played by the fixture, joined to it by a local
 * messenger pair. Calls from the client land in the fixture's handler, which records them and
 * answers success; calls from the host reach the client's command handler, which stores the
 * actions. Both directions share one channel name. The tests check the maps that are sent, the
 * answers to good and bad commands, and what remains once a handler is cleared, replaced or its
 * client is gone.
 */
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/platform_exception.h"
#include "platform/overlay/channel_desktop_overlay_client.h"
#include "support/result_text.h"
#include "support/run_task.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using test::runTask;

// Must match the name the client uses, or calls in either direction find no handler.
const QString kChannel = u"com.tervask.vantoro/desktop_overlay"_qs;

class ChannelDesktopOverlayClientTest : public ::testing::Test {
protected:
    ChannelDesktopOverlayClientTest()
    {
        // The constructor body runs after the members are initialised, so the host listens before
        // a test makes its first call.
        m_hostChannel.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            m_received.push_back(call);
            co_return MethodResult::success();
        });
    }

    // What the app answers a call from the host.
    Result<QVariant> hostCalls(const QString& method, const QVariant& arguments = {})
    {
        return runTask(m_hostChannel.invokeMethod(method, arguments));
    }

    LocalMessengerPair m_pair;
    MethodChannel m_hostChannel{kChannel, m_pair.hostSide()};
    std::vector<MethodCall> m_received;
    QStringList m_actions;
    // Declared last, so it is destroyed first, while the pair and the recording lists still exist.
    std::unique_ptr<DesktopOverlayClient> m_client = makeDesktopOverlayClient(m_pair.appSide());
};

TEST_F(ChannelDesktopOverlayClientTest, SendsTheContentMapAndTheHotkeySwitch)
{
    const OverlayContent content{.index = 0, .total = 1, .question = u"Q"_qs, .answer = u"A"_qs, .isLive = true};
    EXPECT_TRUE(runTask(m_client->setHotkeyEnabled(true)).ok());
    EXPECT_TRUE(runTask(m_client->updateContent(content)).ok());
    EXPECT_TRUE(runTask(m_client->setHotkeyEnabled(false)).ok());

    ASSERT_EQ(m_received.size(), 3U);
    EXPECT_EQ(m_received[0].method, u"setHotkeyEnabled"_qs);
    EXPECT_EQ(m_received[0].arguments, QVariant(QVariantMap{{u"enabled"_qs, true}}));
    EXPECT_EQ(m_received[1].method, u"updateContent"_qs);
    EXPECT_EQ(OverlayContent::fromMap(m_received[1].arguments).value(), content);
    EXPECT_EQ(m_received[2].arguments, QVariant(QVariantMap{{u"enabled"_qs, false}}));
}

TEST_F(ChannelDesktopOverlayClientTest, PassesTheHostsFailureOn)
{
    // An empty handler takes the recording one away, so the host side answers as if nobody were
    // there.
    m_hostChannel.setMethodCallHandler({});
    const auto sent = runTask(m_client->updateContent({}));
    ASSERT_TRUE(sent.error());
    EXPECT_TRUE(dynamic_cast<const MissingPluginException*>(sent.failure().get()));
}

TEST_F(ChannelDesktopOverlayClientTest, HandsWellFormedCommandsToTheHandlerAndAnswersEveryCallNull)
{
    m_client->setCommandHandler([this](const QString& action) { m_actions << action; });
    struct Row {
        const char* name;
        QString method;
        QVariant arguments;
        QStringList actions;
        bool fails;
    };
    const auto action = [](const QVariant& value) { return QVariant(QVariantMap{{u"action"_qs, value}}); };
    // A null or missing action is ignored and still answered with success, while an action of
    // another type is an error: the number 2 is not turned into text. The mode change carries
    // true, yet its answer is null like the others.
    const Row rows[] = {
        {"next", u"overlayCommand"_qs, action(u"next"_qs), {u"next"_qs}, false},
        {"prev", u"overlayCommand"_qs, action(u"prev"_qs), {u"prev"_qs}, false},
        {"null action", u"overlayCommand"_qs, action(QVariant::fromValue(nullptr)), {}, false},
        {"no action", u"overlayCommand"_qs, QVariantMap(), {}, false},
        {"mode change", u"overlayModeChanged"_qs, true, {}, false},
        {"arguments no map", u"overlayCommand"_qs, u"next"_qs, {}, true},
        {"action no text", u"overlayCommand"_qs, action(2), {}, true},
    };
    for (const Row& row : rows) {
        // The list belongs to the fixture, so actions from the row before would count again.
        m_actions.clear();
        const auto answer = hostCalls(row.method, row.arguments);
        EXPECT_EQ(m_actions, row.actions) << row.name;
        if (row.fails) {
            ASSERT_TRUE(answer.error()) << row.name;
            EXPECT_TRUE(dynamic_cast<const PlatformException*>(answer.failure().get())) << row.name;
        } else {
            ASSERT_TRUE(answer.ok()) << row.name;
            EXPECT_TRUE(answer.value().isNull()) << row.name;
        }
    }
}

TEST_F(ChannelDesktopOverlayClientTest, ClearedOrGoneHandlersReachNothing)
{
    const QVariant next = QVariantMap{{u"action"_qs, u"next"_qs}};
    m_client->setCommandHandler([this](const QString& action) { m_actions << action; });
    m_client->setCommandHandler({});
    const auto unheard = hostCalls(u"overlayCommand"_qs, next);
    ASSERT_TRUE(unheard.error());
    EXPECT_TRUE(dynamic_cast<const MissingPluginException*>(unheard.failure().get()));

    // A second client's handler replaces the first one's for the channel.
    auto second = makeDesktopOverlayClient(m_pair.appSide());
    m_client->setCommandHandler([this](const QString& action) { m_actions << u"first "_qs + action; });
    second->setCommandHandler([this](const QString& action) { m_actions << u"second "_qs + action; });
    EXPECT_TRUE(hostCalls(u"overlayCommand"_qs, next).ok());
    // The call still succeeds after the client is gone, unlike after clearing, where it met
    // MissingPluginException. The action is dropped and the first client's handler does not come
    // back, so the list keeps its single entry.
    second.reset();
    EXPECT_TRUE(hostCalls(u"overlayCommand"_qs, next).ok());
    EXPECT_EQ(m_actions, QStringList{u"second next"_qs});
}

} // namespace
} // namespace vantoro
