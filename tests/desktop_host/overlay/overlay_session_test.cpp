/*
 * Runs a whole session through the real overlay service, the app's client and the card's model,
 * with scripted keys and windows at the edges. Changes on the session screen go through the client
 * to the service and on to the card, and key presses take the way back. Everything crosses
 * channels, so the test waits for a state to appear before it presses the next key.
 */
#include "desktop_host/support/scripted_global_hotkeys.h"
#include "desktop_host/support/scripted_overlay_windows.h"
#include "overlay/desktop_overlay_channel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/overlay/channel_desktop_overlay_client.h"
#include "ui/overlay/overlay_card_model.h"
#include "support/eventually.h"
#include "support/memory_preference_store.h"
#include "support/scripted_session_screen.h"

#include <QWindow>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using host::HotKeyAction;

// A session's screen, the real overlay service and the card's model, joined by their channels.
class OverlaySessionTest : public ::testing::Test {
protected:
    void press(HotKeyAction action) { m_keys.press(static_cast<quint32>(action)); }

    // Position, title and live dot are read in one go, so a card that is half old and half new
    // does not pass. Until the panel is made there is no card, which counts as not yet shown.
    bool cardShows(const QString& position, const QString& title, bool live)
    {
        return test::eventually(
            [&] {
                return m_card && m_card->positionText() == position && m_card->title() == title
                    && m_card->isLive() == live;
            },
            std::chrono::seconds(5));
    }

    LocalMessengerPair m_channels;
    QWindow m_mainWindow;
    test::MemoryPreferenceStore m_preferences;
    test::ScriptedGlobalHotkeys m_keys;
    std::unique_ptr<OverlayCardModel> m_card;
    // Its panel maker fills m_card, so m_card is declared before it. The model starts before the
    // panel is handed over and can hear the first content.
    host::DesktopOverlayChannel m_service{
        m_channels.hostSide(), m_mainWindow, m_preferences, m_keys,
        host::DesktopOverlayChannel::Windows{
            .makePanel =
                [this](QSize size) {
                    auto panel = std::make_unique<test::ScriptedOverlayPanel>(size, QRect(0, 0, 1440, 900));
                    m_card = std::make_unique<OverlayCardModel>(panel->cardSide());
                    m_card->start();
                    return panel;
                },
            .makeNotice =
                [](std::function<void()> acknowledged) {
                    return std::make_unique<test::ScriptedShareNotice>(std::move(acknowledged));
                },
        }};
    std::unique_ptr<DesktopOverlayClient> m_client = makeDesktopOverlayClient(m_channels.appSide());
    // Works on the client above, which therefore has to be built first and outlive it.
    test::ScriptedSessionScreen m_screen{*m_client};
};

TEST_F(OverlaySessionTest, TheCardFollowsTheSessionFromStartToEnd)
{
    m_mainWindow.show();
    m_screen.addPair({u"第一题"_qs, u"答一"_qs});
    m_screen.setConnected(true);
    // Connecting asks for the toggle key over the channel. A press before the key is registered
    // would come too early, so the test waits for that one registration.
    ASSERT_TRUE(test::eventually([&] { return m_keys.registered().size() == 1; }, std::chrono::seconds(5)));

    press(HotKeyAction::toggle);
    ASSERT_TRUE(cardShows(u"1/1"_qs, u"第一题"_qs, true));
    EXPECT_FALSE(m_mainWindow.isVisible());

    // The next pair changes the total and moves the live dot with the current question.
    m_screen.addPair({u"第二题"_qs, QString()});
    ASSERT_TRUE(cardShows(u"2/2"_qs, u"第二题"_qs, true));
    press(HotKeyAction::prev);
    ASSERT_TRUE(cardShows(u"1/2"_qs, u"第一题"_qs, false));
    EXPECT_EQ(m_screen.currentIndex(), 0);
    // The additional press at the first pair must not count below it. From index -1 the next press
    // would only get back to index 0 and show 1/2, not 2/2.
    press(HotKeyAction::prev);
    press(HotKeyAction::next);
    ASSERT_TRUE(cardShows(u"2/2"_qs, u"第二题"_qs, true));
    // The second pair began with an empty answer. Filling it later has to reach the card without
    // any change of position.
    m_screen.setAnswer(1, u"答二"_qs);
    ASSERT_TRUE(test::eventually([&] { return m_card->answer() == u"答二"_qs; }, std::chrono::seconds(5)));

    // The session ends: the card goes, the window comes back, and the key is gone.
    m_screen.setConnected(false);
    ASSERT_TRUE(test::eventually([&] { return !m_service.isOverlayMode(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(m_mainWindow.isVisible());
    // Ending the session hides the panel but does not destroy it, so the service can still be
    // asked for it.
    EXPECT_FALSE(m_service.panel()->isShown());
    EXPECT_TRUE(m_keys.registered().isEmpty());
    press(HotKeyAction::toggle);
    EXPECT_FALSE(m_service.isOverlayMode()) << "the key does nothing after the session";
}

} // namespace
} // namespace vantoro
