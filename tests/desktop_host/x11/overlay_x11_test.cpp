/*
 * Tests the host's overlay with the test itself playing the app at the other end of the method
 * channel. Calls go in through call, and whatever the host sends back is kept in m_fromHost, where
 * heard looks it up. Key presses and clicks are made with xdotool, so they pass through the X
 * server and its grabs like a user's. Outcomes arrive by way of the event loop, which is why most
 * are polled with eventually.
 */
#include "desktop_host/x11/other_x_client.h"
#include "desktop_host/x11/xdotool.h"
#include "os/x11_global_hotkeys.h"
#include "overlay/desktop_overlay_channel.h"
#include "overlay/quick_overlay_panel.h"
#include "overlay/share_notice_window.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "support/eventually.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickItem>
#include <QRasterWindow>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::xdotool;

// Both ends must use the same channel name, or the messages would not meet.
const QString kMain = u"com.tervask.vantoro/desktop_overlay"_qs;

// A window that counts the presses it receives.
class PressCounter final : public QRasterWindow {
public:
    // Without a frame, the geometry given is exactly the area that takes clicks, so screen points
    // can be worked out from it.
    explicit PressCounter(const QRect& geometry)
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(geometry);
    }

    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::darkGray); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Asks the server what is set on the window instead of asking Qt, so the tests see what a window
// manager would read. A run that does not finish in 10 seconds fails the test but still returns
// the text read so far.
QString xprop(WId window)
{
    QProcess process;
    process.start(u"xprop"_qs,
                  {u"-id"_qs, QString::number(window), u"WM_HINTS"_qs, u"_NET_WM_WINDOW_TYPE"_qs, u"_NET_WM_STATE"_qs,
                   u"_MOTIF_WM_HINTS"_qs});
    EXPECT_TRUE(process.waitForFinished(10000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The whole card on the virtual X server (1440 × 900, no window manager): keys through the
// server, the real panel and its card, the real notice.
class OverlayX11Test : public ::testing::Test {
protected:
    OverlayX11Test()
    {
        // Records every call from the host in order of arrival and answers each with success.
        m_app.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            m_fromHost.push_back(call);
            co_return MethodResult::success();
        });
        m_mainWindow.show();
    }

    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs); }

    Result<QVariant> call(const QString& method, const QVariant& arguments = {})
    {
        // Waits for the reply, so the host has answered the call when this returns.
        return test::runTask(m_app.invokeMethod(method, arguments));
    }

    host::QuickOverlayPanel& panel() { return *static_cast<host::QuickOverlayPanel*>(m_service.panel()); }

    QString cardTitle()
    {
        auto* title = panel().rootObject()->findChild<QQuickItem*>(u"overlayCardTitle"_qs);
        // An empty text stands for a title item that is not there, which lets the caller keep
        // polling.
        return title ? title->property("text").toString() : QString();
    }

    bool heard(const QString& method, const QVariant& arguments)
    {
        // Searches everything received since the test began, so an earlier call with the same
        // method and arguments also counts.
        return std::ranges::any_of(
            m_fromHost, [&](const MethodCall& each) { return each.method == method && each.arguments == arguments; });
    }

    LocalMessengerPair m_channels;
    MethodChannel m_app{kMain, m_channels.appSide()};
    std::vector<MethodCall> m_fromHost;
    PressCounter m_mainWindow{QRect(100, 100, 1200, 700)};
    test::MemoryPreferenceStore m_preferences;
    host::X11GlobalHotkeys m_keys;
    // Declared last, so the overlay is destroyed before the window, the preferences, the keys and
    // the channels it was built with.
    host::DesktopOverlayChannel m_service{
        m_channels.hostSide(), m_mainWindow, m_preferences, m_keys,
        host::DesktopOverlayChannel::Windows{
            .makePanel = [](QSize size) { return std::make_unique<host::QuickOverlayPanel>(size, nullptr); },
            .makeNotice =
                [](std::function<void()> acknowledged) {
                    return std::make_unique<host::ShareNoticeWindow>(std::move(acknowledged));
                },
        }};
};

TEST_F(OverlayX11Test, HotKeysDriveTheCardFromAnywhere)
{
    // The content is sent before any card exists, so the card has to show it when it first
    // appears.
    ASSERT_TRUE(call(u"updateContent"_qs,
                     QVariantMap{{u"index"_qs, 1},
                                 {u"total"_qs, 3},
                                 {u"question"_qs, u"第二题"_qs},
                                 {u"answer"_qs, u"答案"_qs},
                                 {u"isLive"_qs, false}})
                    .ok());
    ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
    // The main window gets the focus first, so the key is pressed while an ordinary window is
    // active, and the later focus check has a known start.
    m_mainWindow.requestActivate();
    ASSERT_TRUE(test::eventually([&] { return QGuiApplication::focusWindow() == &m_mainWindow; }));

    xdotool({u"key"_qs, u"ctrl+alt+super+space"_qs});
    ASSERT_TRUE(test::eventually([&] { return m_service.isOverlayMode() && panel().isExposed(); }));
    EXPECT_FALSE(m_mainWindow.isVisible());
    EXPECT_TRUE(test::eventually([&] { return heard(u"overlayModeChanged"_qs, true); }));
    EXPECT_TRUE(test::eventually([&] { return cardTitle() == u"第二题"_qs; })) << cardTitle().toStdString();
    // The card must not take the keyboard from whatever the user is typing in.
    EXPECT_NE(QGuiApplication::focusWindow(), &panel());
    // On the screen 1440 wide, the default card leaves 24 pixels at the right: 1440 - 24 - 840 =
    // 576.
    EXPECT_EQ(panel().geometry(), QRect(576, 24, 840, 600));
    ASSERT_TRUE(m_service.notice());
    EXPECT_TRUE(m_service.notice()->isShown());

    const QString properties = xprop(panel().winId());
    // No window manager runs here, so these are only the wishes set on the window: no input focus,
    // a utility window, on all desktops and above others. How a manager acts on them is not
    // tested.
    EXPECT_TRUE(properties.contains(u"Client accepts input or input focus: False"_qs)) << properties.toStdString();
    EXPECT_TRUE(properties.contains(u"_NET_WM_WINDOW_TYPE_UTILITY"_qs)) << properties.toStdString();
    EXPECT_TRUE(properties.contains(u"_NET_WM_STATE_STICKY"_qs)) << properties.toStdString();
    EXPECT_TRUE(properties.contains(u"_NET_WM_STATE_ABOVE"_qs)) << properties.toStdString();

    xdotool({u"key"_qs, u"ctrl+alt+super+Right"_qs});
    EXPECT_TRUE(test::eventually([&] { return heard(u"overlayCommand"_qs, QVariantMap{{u"action"_qs, u"next"_qs}}); }));
    xdotool({u"key"_qs, u"ctrl+alt+super+equal"_qs});
    // The right edge stays at 1416 while the width grows from 840 to 1050, so the left edge moves
    // from 576 to 366.
    EXPECT_TRUE(test::eventually([&] { return panel().geometry() == QRect(366, 24, 1050, 750); }))
        << "grown around the top-right corner";
    EXPECT_EQ(m_preferences.value(u"vtro_overlay_size_index"_qs).value(), PreferenceValue(qint64(2)));

    xdotool({u"key"_qs, u"ctrl+alt+super+space"_qs});
    ASSERT_TRUE(test::eventually([&] { return !m_service.isOverlayMode() && m_mainWindow.isVisible(); }));
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(test::eventually([&] { return heard(u"overlayModeChanged"_qs, false); }));
}

TEST_F(OverlayX11Test, ClicksPassThroughThePanelUnlessItIsInteractive)
{
    ASSERT_TRUE(call(u"show"_qs).ok());
    // Unlike the toggle key, show leaves the main window up, and this test needs it beneath the
    // card to catch the click.
    ASSERT_TRUE(test::eventually([&] { return panel().isExposed() && m_mainWindow.isExposed(); }));
    // For the default card this is about (995, 323), well within the main window, which spans 100
    // to 1300 across and 100 to 800 down.
    const QPoint inside = panel().geometry().center();
    ASSERT_TRUE(m_mainWindow.geometry().contains(inside));

    xdotool({u"mousemove"_qs, QString::number(inside.x()), QString::number(inside.y()), u"click"_qs, u"1"_qs});
    EXPECT_TRUE(test::eventually([&] { return m_mainWindow.presses == 1; })) << "the click reached the window below";

    ASSERT_TRUE(call(u"setInteractive"_qs, QVariantMap{{u"interactive"_qs, true}}).ok());
    // Exposure is awaited again after the switch, so that the click cannot come while the panel is
    // off the screen.
    ASSERT_TRUE(test::eventually([&] { return panel().isExposed(); }));
    // The pointer has not moved since the first click, so this one lands on the same point of the
    // card.
    xdotool({u"click"_qs, u"1"_qs});
    // The press went to the panel; a second click on the window below shows the first was not missed.
    const QPoint below = m_mainWindow.geometry().topLeft() + QPoint(20, 20);
    // This point, (120, 120), lies left of the card, which begins at x 576. Had the click on the
    // card passed through, this press would be the third instead of the second.
    xdotool({u"mousemove"_qs, QString::number(below.x()), QString::number(below.y()), u"click"_qs, u"1"_qs});
    EXPECT_TRUE(test::eventually([&] { return m_mainWindow.presses == 2; }));
    EXPECT_EQ(m_mainWindow.presses, 2);
}

TEST_F(OverlayX11Test, AKeyAnotherProgramHoldsIsLoggedAndTheOthersWork)
{
    test::OtherXClient other;
    ASSERT_TRUE(other.grab(0x2d, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4)); // minus
    // Confirms that the server refuses the combination before the overlay tries it, so the log
    // line expected below has a real cause.
    EXPECT_FALSE(m_keys.registerKey(99, 0x2d, host::kHotKeyModifiers));

    QLoggingCategory::setFilterRules(u"vantoro.overlay=true"_qs);
    // A message handler is a plain function pointer, so its lambda cannot capture a local list. A
    // static one outlives the test, hence the clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    ASSERT_TRUE(call(u"setHotkeyEnabled"_qs, QVariantMap{{u"enabled"_qs, true}}).ok());
    xdotool({u"key"_qs, u"ctrl+alt+super+space"_qs});
    // Kept in a variable and asserted later, so that the handler and the filter rules are put back
    // before a failure can leave the test.
    const bool entered = test::eventually([&] { return m_service.isOverlayMode(); });
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    ASSERT_TRUE(entered);
    // Exactly one line: the refused key is reported once, under the action that minus stands for.
    EXPECT_EQ(logged.filter(u"[overlay-hotkey] RegisterEventHotKey 失败 action=smaller key=0x2d"_qs).size(), 1)
        << logged.join(u'\n').toStdString();

    // Together with the space key above, this shows that one refused key does not stop the host
    // from taking the others.
    xdotool({u"key"_qs, u"ctrl+alt+super+Left"_qs});
    EXPECT_TRUE(test::eventually([&] { return heard(u"overlayCommand"_qs, QVariantMap{{u"action"_qs, u"prev"_qs}}); }));
}

} // namespace
} // namespace vantoro
