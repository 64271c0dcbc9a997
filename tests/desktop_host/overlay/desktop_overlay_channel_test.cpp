/*
 * Drives the overlay service from both of its ends: as the app, through the main channel, and as
 * the card, through the channel of the panel it makes. Scripted keys, windows and preferences
 * stand where the desktop would be, so a test can press a key and then look at frames,
 * registrations and stored values. Messages travel asynchronously, so the helpers make round trips
 * before recorded calls are read. The service is built on first use, which leaves a test time to
 * prepare keys and preferences.
 */
#include "desktop_host/support/scripted_global_hotkeys.h"
#include "desktop_host/support/scripted_overlay_windows.h"
#include "overlay/desktop_overlay_channel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/platform_exception.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"

#include <QLoggingCategory>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using host::DesktopOverlayChannel;
using host::HotKeyAction;
using test::runTask;

const QString kMain = u"com.tervask.vantoro/desktop_overlay"_qs;
const QString kContent = u"com.tervask.vantoro/desktop_overlay_content"_qs;
const QString kSizeKey = u"vtro_overlay_size_index"_qs;

// The service registers each key under the number of its action, so the same number serves to
// press a key and to look it up.
quint32 id(HotKeyAction action)
{
    return static_cast<quint32>(action);
}

// The index is what tells one map from another in these tests; the other values stay the same.
QVariantMap content(int index)
{
    return {{u"index"_qs, index},
            {u"total"_qs, 5},
            {u"question"_qs, u"Q"_qs},
            {u"answer"_qs, u"A"_qs},
            {u"isLive"_qs, false}};
}

// Records the calls one side receives, answering each with null.
struct Recorder {
    Recorder(const QString& channel, BinaryMessenger& messenger)
        : methods(channel, messenger)
    {
        // The handler holds this, so a Recorder has to stay where it was built. That is why the
        // fixture emplaces it instead of moving one in.
        methods.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            calls.push_back(call);
            co_return MethodResult::success();
        });
    }

    MethodChannel methods;
    std::vector<MethodCall> calls;
};

class DesktopOverlayChannelTest : public ::testing::Test {
protected:
    explicit DesktopOverlayChannelTest(QRect screen = QRect(0, 0, 1440, 900))
        : m_screen(screen)
    {
        m_mainWindow.show();
    }

    DesktopOverlayChannel& service()
    {
        // One service lasts until a test resets it. Later calls get the same one, with its stored
        // content and its mode.
        if (!m_service) {
            m_service = std::make_unique<DesktopOverlayChannel>(
                m_channels.hostSide(), m_mainWindow, m_preferences, m_keys,
                DesktopOverlayChannel::Windows{
                    .makePanel =
                        [this](QSize size) {
                            auto panel = std::make_unique<test::ScriptedOverlayPanel>(size, m_screen);
                            m_panel = panel.get();
                            // The recorder listens before the service gets the panel back, so the
                            // first message to the card is not missed.
                            m_card.emplace(kContent, panel->cardSide());
                            return panel;
                        },
                    .makeNotice =
                        [this](std::function<void()> acknowledged) {
                            auto notice = std::make_unique<test::ScriptedShareNotice>(std::move(acknowledged));
                            m_notice = notice.get();
                            return notice;
                        },
                });
        }
        return *m_service;
    }

    Result<QVariant> call(const QString& method, const QVariant& arguments = {})
    {
        // The service must exist before the message goes out, since it is what answers on the host
        // side.
        service();
        return runTask(m_app.invokeMethod(method, arguments));
    }

    // Every call the host sent so far has arrived: messages keep their order on each side.
    void settle()
    {
        (void)call(u"isVisible"_qs);
        // The answer to the card's call is dropped, because just the round trip counts. The
        // isVisible call after it flushes what the host sent to the app in the meantime.
        if (m_card)
            (void)runTask(m_card->methods.invokeMethod(u"settle"_qs));
        (void)call(u"isVisible"_qs);
    }

    void press(HotKeyAction action)
    {
        m_keys.press(id(action));
        settle();
    }

    // The calls the card received, as method names, then forgets them.
    std::vector<MethodCall> takeCardCalls()
    {
        // Settling comes first, or a call still on its way would turn up in the next batch. With
        // no panel made yet there is no card, and the list is empty.
        settle();
        return m_card ? std::exchange(m_card->calls, {}) : std::vector<MethodCall>();
    }

    std::vector<MethodCall> takeAppCalls()
    {
        settle();
        return std::exchange(m_appRecorder.calls, {});
    }

    // The toggle key has to be registered before it is pressed, so the app enables it first, as it
    // would in use.
    void enterOverlayMode()
    {
        ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
        press(HotKeyAction::toggle);
        ASSERT_TRUE(service().isOverlayMode());
    }

    QRect m_screen;
    LocalMessengerPair m_channels;
    MethodChannel m_app{kMain, m_channels.appSide()};
    // Shares the main channel's name with m_app: m_app sends the app's calls, and this one takes
    // what the host sends back.
    Recorder m_appRecorder{kMain, m_channels.appSide()};
    QWindow m_mainWindow;
    test::MemoryPreferenceStore m_preferences;
    test::ScriptedGlobalHotkeys m_keys;
    // Panel and notice belong to the service. These pointers just watch them and are stale once
    // the service goes, so a test that resets it clears the panel pointer too.
    test::ScriptedOverlayPanel* m_panel = nullptr;
    test::ScriptedShareNotice* m_notice = nullptr;
    std::optional<Recorder> m_card;
    // Declared last so that it goes first, while the keys, preferences, window and channels it was
    // given still exist.
    std::unique_ptr<DesktopOverlayChannel> m_service;
};

TEST_F(DesktopOverlayChannelTest, StoresContentWhileHiddenAndSendsItOnEachOccasion)
{
    // Two updates arrive before there is a panel. The second replaces the first, so entering sends
    // content(1) once and not a queue of both.
    ASSERT_TRUE(call(u"updateContent"_qs, content(0)).ok());
    ASSERT_TRUE(call(u"updateContent"_qs, content(1)).ok());
    EXPECT_EQ(m_panel, nullptr) << "content alone makes no panel";

    enterOverlayMode();
    auto sent = takeCardCalls();
    ASSERT_EQ(sent.size(), 1U) << "entering sends exactly the stored map";
    EXPECT_EQ(sent[0].method, u"setContent"_qs);
    EXPECT_EQ(sent[0].arguments, QVariant(content(1)));

    ASSERT_TRUE(call(u"updateContent"_qs, content(2)).ok());
    ASSERT_TRUE(runTask(m_card->methods.invokeMethod(u"overlayReady"_qs)).ok());
    press(HotKeyAction::bigger);
    sent = takeCardCalls();
    ASSERT_EQ(sent.size(), 3U) << "visible update, ready and resize each send it";
    for (const MethodCall& each : sent)
        EXPECT_EQ(each.arguments, QVariant(content(2)));

    // Hidden by "hide", the card hears of new content only when asked.
    ASSERT_TRUE(call(u"hide"_qs).ok());
    // The bad value still replaces content(2), but the panel is hidden, so nothing is sent until
    // the card says it is ready.
    ASSERT_TRUE(call(u"updateContent"_qs, u"not a map"_qs).ok());
    EXPECT_TRUE(takeCardCalls().empty());
    ASSERT_TRUE(runTask(m_card->methods.invokeMethod(u"overlayReady"_qs)).ok());
    sent = takeCardCalls();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].arguments, QVariant(QVariantMap())) << "a non-map is stored as an empty map";
}

// Never having had content differs from holding an empty map: the first sends nothing on ready,
// while an empty map that was stored is sent.
TEST_F(DesktopOverlayChannelTest, ReadyBeforeAnyContentSendsNothing)
{
    ASSERT_TRUE(call(u"setInteractive"_qs, QVariantMap{{u"interactive"_qs, true}}).ok());
    ASSERT_TRUE(m_panel);
    EXPECT_TRUE(m_panel->interactive());
    EXPECT_FALSE(m_panel->isShown()) << "made hidden";
    ASSERT_TRUE(runTask(m_card->methods.invokeMethod(u"overlayReady"_qs)).ok());
    EXPECT_TRUE(takeCardCalls().empty());
}

// Enabling twice must not register twice. Entering adds the six command keys to the toggle key,
// which makes 7, and leaving gives those six back but keeps the toggle key, so that the mode can
// be entered again.
TEST_F(DesktopOverlayChannelTest, ToggleKeyEntersAndLeavesOverlayMode)
{
    ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
    ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
    EXPECT_EQ(m_keys.registrations(), 1) << "registered once";
    ASSERT_TRUE(m_keys.registered().contains(id(HotKeyAction::toggle)));
    EXPECT_EQ(m_keys.registered().value(id(HotKeyAction::toggle)).keysym, 0x20U);
    EXPECT_EQ(m_keys.registered().value(id(HotKeyAction::toggle)).modifiers,
              Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

    press(HotKeyAction::toggle);
    EXPECT_TRUE(service().isOverlayMode());
    EXPECT_TRUE(m_panel->isShown());
    EXPECT_FALSE(m_mainWindow.isVisible());
    EXPECT_EQ(m_keys.registered().size(), 7);
    // The middle size starts 24 from the top and right edges of the 1440 wide screen: 1440 - 840 -
    // 24 = 576.
    EXPECT_EQ(m_panel->frame(), QRect(576, 24, 840, 600));

    press(HotKeyAction::toggle);
    EXPECT_FALSE(service().isOverlayMode());
    EXPECT_FALSE(m_panel->isShown());
    EXPECT_TRUE(m_mainWindow.isVisible());
    EXPECT_EQ(m_keys.registered().keys(), QList<quint32>{id(HotKeyAction::toggle)});

    const auto heard = takeAppCalls();
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].method, u"overlayModeChanged"_qs);
    EXPECT_EQ(heard[0].arguments, QVariant(true));
    EXPECT_EQ(heard[1].arguments, QVariant(false));
}

TEST_F(DesktopOverlayChannelTest, DisablingTheKeyLeavesOverlayModeFirstAndOnlyTrueEnables)
{
    enterOverlayMode();
    (void)takeAppCalls();
    // Anything but the boolean true counts as false.
    for (const QVariant& value : {QVariant(u"true"_qs), QVariant(1), QVariant()}) {
        // The text "true" and the number 1 would both convert to true in a QVariant, so the
        // service has to check the type and not just convert. The first round leaves overlay mode;
        // enabling the key again does not bring it back.
        ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, value}}).ok());
        EXPECT_TRUE(m_keys.registered().isEmpty()) << value.toString().toStdString();
        ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
    }
    EXPECT_FALSE(service().isOverlayMode());
    EXPECT_TRUE(m_mainWindow.isVisible());
    EXPECT_FALSE(m_panel->isShown());
    const auto heard = takeAppCalls();
    ASSERT_EQ(heard.size(), 1U) << "left once, then the key only came and went";
    EXPECT_EQ(heard[0].arguments, QVariant(false));
}

// Next goes to the app and the scroll keys go to the card, with 1 for down and -1 for up. A key
// that another program holds is left out of the registrations, but overlay mode is still entered.
TEST_F(DesktopOverlayChannelTest, CommandKeysReachTheAppAndTheCardOnlyInOverlayMode)
{
    m_keys.holdElsewhere(0xff51); // Left arrow
    enterOverlayMode();
    EXPECT_FALSE(m_keys.registered().contains(id(HotKeyAction::prev)));
    (void)takeAppCalls();
    (void)takeCardCalls();

    press(HotKeyAction::next);
    press(HotKeyAction::scrollDown);
    press(HotKeyAction::scrollUp);
    const auto app = takeAppCalls();
    ASSERT_EQ(app.size(), 1U);
    EXPECT_EQ(app[0].method, u"overlayCommand"_qs);
    EXPECT_EQ(app[0].arguments, QVariant(QVariantMap{{u"action"_qs, u"next"_qs}}));
    const auto card = takeCardCalls();
    ASSERT_EQ(card.size(), 2U);
    EXPECT_EQ(card[0].method, u"scrollBy"_qs);
    EXPECT_EQ(card[0].arguments, QVariant(QVariantMap{{u"dy"_qs, 1}}));
    EXPECT_EQ(card[1].arguments, QVariant(QVariantMap{{u"dy"_qs, -1}}));

    press(HotKeyAction::toggle);
    (void)takeAppCalls();
    // Emitting the signal directly delivers the ids although leaving has given the keys back, like
    // a press that was already on its way. The frame checked at the end shows that a late "bigger"
    // does not resize the hidden panel.
    for (const HotKeyAction late : {HotKeyAction::next, HotKeyAction::scrollUp, HotKeyAction::bigger})
        Q_EMIT m_keys.pressed(id(late));
    EXPECT_TRUE(takeAppCalls().empty()) << "late commands are ignored";
    EXPECT_TRUE(takeCardCalls().empty());
    EXPECT_EQ(m_panel->frame().size(), QSize(840, 600));
}

TEST_F(DesktopOverlayChannelTest, RefusedKeysAreLoggedAndTheOthersStillWork)
{
    QLoggingCategory::setFilterRules(u"vantoro.overlay=true"_qs);
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and the list
    // has to be static. It is cleared because a static outlives one run of the test.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    m_keys.holdElsewhere(0x20);
    m_keys.holdElsewhere(0x3d);
    ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
    Q_EMIT m_keys.pressed(id(HotKeyAction::toggle)); // as if the desktop still delivered it
    // Must come before the old handler returns. The "bigger" key is first tried on entering
    // overlay mode, so its refusal is logged during this step. Of the 7 keys two are refused,
    // which leaves 5.
    settle();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});

    EXPECT_TRUE(service().isOverlayMode());
    EXPECT_EQ(logged.filter(u"[overlay-hotkey] RegisterEventHotKey 失败 action=toggle key=0x20"_qs).size(), 1)
        << logged.join(u'\n').toStdString();
    EXPECT_EQ(logged.filter(u"[overlay-hotkey] RegisterEventHotKey 失败 action=bigger key=0x3d"_qs).size(), 1);
    EXPECT_EQ(m_keys.registered().size(), 5);
}

TEST_F(DesktopOverlayChannelTest, ResizesKeepTheTopRightCornerAndPersist)
{
    enterOverlayMode();
    const QRect first = m_panel->frame();
    press(HotKeyAction::bigger);
    // QRect::right() is left + width - 1, hence the + 1. With the first frame at 576 and 840 wide,
    // right() is 1415 and the new left edge is 1415 - 1050 + 1 = 366.
    EXPECT_EQ(m_panel->frame(), QRect(first.right() - 1050 + 1, first.top(), 1050, 750));
    EXPECT_EQ(m_preferences.value(kSizeKey).value(), PreferenceValue(qint64(2)));
    // Taking the stored value away makes a needless write visible: if the next press wrote the
    // unchanged index 2, the key would be back.
    ASSERT_TRUE(m_preferences.remove(kSizeKey).ok());
    press(HotKeyAction::bigger);
    EXPECT_FALSE(m_preferences.value(kSizeKey).value()) << "at the largest size nothing is written";
    // From index 2 the three presses go to 1, to 0 and then stay at 0, so the last one shows that
    // the smallest size holds as well.
    press(HotKeyAction::smaller);
    press(HotKeyAction::smaller);
    press(HotKeyAction::smaller);
    EXPECT_EQ(m_panel->frame(), QRect(first.right() - 630 + 1, first.top(), 630, 450));
    EXPECT_EQ(m_preferences.value(kSizeKey).value(), PreferenceValue(qint64(0)));
}

// Whole numbers are clamped to the sizes 0 to 2, so 7 gives the largest and -3 the smallest. A
// value of another type is not parsed: the text "2" gives the middle size, just as a missing value
// does.
TEST_F(DesktopOverlayChannelTest, StoredSizeIndexIsHeldToTheSizes)
{
    struct Row {
        std::optional<PreferenceValue> stored;
        QSize size;
    };
    const Row rows[] = {
        {PreferenceValue(qint64(7)), {1050, 750}}, {PreferenceValue(qint64(-3)), {630, 450}},
        {PreferenceValue(u"2"_qs), {840, 600}},    {std::nullopt, {840, 600}},
        {PreferenceValue(qint64(0)), {630, 450}},
    };
    for (const Row& row : rows) {
        // Each row needs a fresh service, because the panel of the last one already has its size.
        // The preferences are kept between rows, so the row without a value has to remove the one
        // stored before it.
        m_service.reset();
        m_panel = nullptr;
        if (row.stored)
            ASSERT_TRUE(m_preferences.setValue(kSizeKey, *row.stored).ok());
        else
            ASSERT_TRUE(m_preferences.remove(kSizeKey).ok());
        ASSERT_TRUE(call(u"show"_qs).ok());
        EXPECT_EQ(m_panel->frame(), QRect(QPoint(1440 - row.size.width() - 24, 24), row.size));
    }
}

// A panel is made when a call needs one, so asking for visibility or exclusion leaves it unmade.
// Show brings up just the panel: the main window stays and overlay mode remains off.
TEST_F(DesktopOverlayChannelTest, PanelCallsAndTheirDefaults)
{
    EXPECT_EQ(call(u"isVisible"_qs).value(), QVariant(false));
    EXPECT_EQ(m_panel, nullptr) << "asking makes no panel";
    ASSERT_TRUE(call(u"setCaptureExcluded"_qs).ok());
    EXPECT_EQ(m_panel, nullptr) << "exclusion is not available and changes nothing";

    ASSERT_TRUE(call(u"show"_qs, QVariantMap{{u"captureExcluded"_qs, false}}).ok());
    EXPECT_EQ(call(u"isVisible"_qs).value(), QVariant(true));
    EXPECT_FALSE(service().isOverlayMode()) << "show is not overlay mode";
    EXPECT_TRUE(m_mainWindow.isVisible());
    EXPECT_FALSE(m_panel->interactive());
    ASSERT_TRUE(call(u"setInteractive"_qs, QVariantMap{{u"interactive"_qs, u"yes"_qs}}).ok());
    EXPECT_FALSE(m_panel->interactive());

    ASSERT_TRUE(runTask(m_card->methods.invokeMethod(u"startDragging"_qs)).ok());
    settle();
    EXPECT_EQ(m_panel->drags(), 1);

    // A method the service does not know comes back to the caller as a missing plugin failure, not
    // as a null success.
    const auto unknown = call(u"explode"_qs);
    ASSERT_TRUE(unknown.error());
    EXPECT_TRUE(dynamic_cast<const MissingPluginException*>(unknown.failure().get()));
}

// Leaving overlay mode does not count as acknowledging, so the notice returns on the next entry.
// The click hides it and stores true, and from then on entering shows the panel alone.
TEST_F(DesktopOverlayChannelTest, ShareNoticeShowsOnEntryUntilAcknowledged)
{
    enterOverlayMode();
    ASSERT_TRUE(m_notice);
    EXPECT_TRUE(m_notice->isShown());
    EXPECT_EQ(m_notice->besideFrame(), m_panel->frame());
    press(HotKeyAction::toggle);
    EXPECT_FALSE(m_notice->isShown()) << "leaves with the panel";
    press(HotKeyAction::toggle);
    EXPECT_TRUE(m_notice->isShown()) << "not yet acknowledged";

    m_notice->clickAcknowledge();
    EXPECT_FALSE(m_notice->isShown());
    EXPECT_EQ(m_preferences.value(u"vtro_overlay_share_notice_acknowledged"_qs).value(), PreferenceValue(true));
    press(HotKeyAction::toggle);
    press(HotKeyAction::toggle);
    EXPECT_FALSE(m_notice->isShown());
}

TEST_F(DesktopOverlayChannelTest, GrabsHideWhatShowsAndBringItBack)
{
    // A grab before the first use must neither make a panel nor fail for want of one.
    service().hideForGrab();
    service().restoreAfterGrab();
    EXPECT_EQ(m_panel, nullptr);

    enterOverlayMode();
    service().hideForGrab();
    EXPECT_FALSE(m_panel->isShown());
    EXPECT_FALSE(m_notice->isShown());
    service().restoreAfterGrab();
    EXPECT_TRUE(m_panel->isShown());
    EXPECT_TRUE(m_notice->isShown());

    // Restoring brings back what the grab itself hid and not all there is. Here panel and notice
    // are already gone when the grab starts, so the panel must stay hidden afterwards although
    // overlay mode is still on.
    ASSERT_TRUE(call(u"hide"_qs).ok());
    m_notice->clickAcknowledge();
    service().hideForGrab();
    service().restoreAfterGrab();
    EXPECT_FALSE(m_panel->isShown()) << "a hidden panel stays hidden";
    EXPECT_TRUE(service().isOverlayMode()) << "hide leaves overlay mode on";
}

} // namespace
} // namespace vantoro
