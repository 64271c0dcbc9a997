/*
 * Checks where the share notice is placed next to the card: first the bare position rule with
 * fixed numbers, then the real window on the platform's screen.
 */
#include "overlay/overlay_geometry.h"
#include "overlay/share_notice_window.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

using overlay_geometry::kSizes;
using overlay_geometry::noticePosition;

// The places are tried in the order left, below, right, above. The expected points come from a 360
// by 176 notice and a gap of 12, so left of a card at 786 is 786 - 12 - 360 = 414. Beside the
// largest card no place fits, so -6 is pushed to 0; with no screen known it stays -6. Below and
// above, the right edges line up: 630 - 360 = 270.
TEST(ShareNoticePlacementTest, TheNoticeGoesBesideThePanelWhereItFitsOnTheScreen)
{
    const QSize notice = ShareNoticeWindow::kSize;
    const QRect screen(0, 0, 1440, 900);
    struct Case {
        const char* name;
        QRect panel;
        QRect available;
        QPoint expected;
    };
    const std::vector<Case> cases{
        {"the smallest card at the top right: left of it", QRect(786, 24, 630, 450), screen, QPoint(414, 24)},
        {"the middle card: left of it", QRect(576, 24, 840, 600), screen, QPoint(204, 24)},
        {"the largest card at the top right: pushed onto the screen", QRect(366, 24, 1050, 750), screen, QPoint(0, 24)},
        {"a card at the left edge: below it", QRect(0, 24, 630, 450), screen, QPoint(270, 486)},
        {"a card at the bottom left: right of it", QRect(0, 400, 630, 450), screen, QPoint(642, 400)},
        {"a wide card at the bottom: above it", QRect(0, 400, 1200, 450), screen, QPoint(840, 212)},
        {"a card on a screen right of another", QRect(1440 + 786, 24, 630, 450), QRect(1440, 0, 1920, 1080),
         QPoint(1440 + 414, 24)},
        {"no screen known: left of it", QRect(366, 24, 1050, 750), QRect(), QPoint(-6, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(noticePosition(c.panel, notice, c.available), c.expected);
    }
}

// The real window, on the test platform's one screen, beside the card at every size.
TEST(ShareNoticePlacementTest, TheWindowStaysOnTheCardsScreenAtEveryCardSize)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // One window serves all the sizes, so showing it again while it is already visible has to move
    // it as well.
    ShareNoticeWindow window([] {});
    for (const QSize size : kSizes) {
        SCOPED_TRACE(size.width());
        window.showBeside(overlay_geometry::firstFrame(available, size));
        EXPECT_TRUE(window.isShown());
        EXPECT_TRUE(available.contains(window.geometry())) << window.geometry().x() << ',' << window.geometry().y()
                                                           << " on " << available.width() << 'x' << available.height();
    }
}

} // namespace
} // namespace vantoro::host
