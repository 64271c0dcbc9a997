#include "os/x11_global_hotkeys.h"
#include "overlay/overlay_hotkey.h"
#include "overlay/quick_overlay_panel.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Off X11 (here the offscreen platform, which has an X11 interface but no server) nothing can
// take keys system-wide, and the panel makes no X11 calls.
TEST(GlobalHotkeysTest, OffX11EveryKeyIsRefusedAndThePanelStillWorks)
{
    ASSERT_NE(QGuiApplication::platformName(), u"xcb"_qs);
    const auto keys = host::makeGlobalHotkeys();
    EXPECT_FALSE(keys->registerKey(1, host::kToggleKey.keysym, host::kHotKeyModifiers));
    keys->unregisterKey(1);

    host::QuickOverlayPanel panel(QSize(630, 450), nullptr);
    panel.showWithoutActivating();
    EXPECT_TRUE(panel.isShown());
    EXPECT_EQ(panel.frame().size(), QSize(630, 450));
}

} // namespace
} // namespace vantoro
