/*
 * Pins the sizing, choice and colour rules of the shared controls as tables of inputs and expected
 * values. The rules are plain functions called directly, so no window is created here and the
 * tests share no state. The table-driven tests check their rows with EXPECT under a SCOPED_TRACE,
 * so a wrong row is reported with its window size or name and the rows after it still run.
 */
#include "ui/core/ui/adaptive_app_dialog_sizing.h"
#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/core/ui/components/app_button_variant.h"
#include "ui/core/ui/components/list_row_trailing.h"
#include "ui/core/ui/settings_sheet_geometry.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Either side is the window less both margins, kept within the requested maximum and no smaller
// than 280. At 1400x700 the width 1400 - 48 is cut to 560, while the height 700 - 64 = 636 fits
// under 760. The last two rows pin the class boundary: 980 loses 48 and 64 for 932x536, and 979
// loses 32 both ways for 947x568.
TEST(KitRulesTest, DialogLimitsFollowTheWindow)
{
    struct Case {
        QSizeF window;
        QSizeF maximum;
        QSizeF limits;
    };
    const std::vector<Case> cases{
        // 16 from every edge below the expanded class.
        {{320, 500}, {560, 760}, {288, 468}},
        // Never less than 280 either way.
        {{300, 250}, {560, 760}, {280, 280}},
        // Expanded: 24 at the sides, 32 above and below.
        {{1400, 900}, {560, 760}, {560, 760}},
        {{1400, 700}, {560, 760}, {560, 636}},
        {{980, 600}, {960, 760}, {932, 536}},
        {{979, 600}, {960, 760}, {947, 568}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        EXPECT_EQ(adaptiveAppDialogMaximumSize(c.window, c.maximum), c.limits);
    }
}

// The height is the window's less twice the vertical margin, held between 240 and 720: 300 - 16 =
// 284, 200 - 16 = 184 is raised to 240, and 1000 - 48 = 952 is cut to 720. At 800 wide the
// vertical margin has grown but the side margin has not, so the two do not change together.
TEST(KitRulesTest, SettingsSheetGeometryByWidthClass)
{
    struct Case {
        QSizeF window;
        SettingsSheetGeometry geometry;
    };
    const std::vector<Case> cases{
        {{390, 300}, {.verticalMargin = 8, .sideMargin = 16, .maximumHeight = 284, .floating = false}},
        {{390, 200}, {.verticalMargin = 8, .sideMargin = 16, .maximumHeight = 240, .floating = false}},
        {{800, 600}, {.verticalMargin = 24, .sideMargin = 16, .maximumHeight = 552, .floating = false}},
        {{1200, 1000}, {.verticalMargin = 24, .sideMargin = 24, .maximumHeight = 720, .floating = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const SettingsSheetGeometry geometry = SettingsSheetGeometry::forWindow(c.window);
        EXPECT_EQ(geometry.verticalMargin, c.geometry.verticalMargin);
        EXPECT_EQ(geometry.sideMargin, c.geometry.sideMargin);
        EXPECT_EQ(geometry.maximumHeight, c.geometry.maximumHeight);
        EXPECT_EQ(geometry.floating, c.geometry.floating);
    }
}

TEST(KitRulesTest, ListRowTrailing)
{
    // The first argument wins: when it is true the result is Custom whatever the second says. The
    // second chooses between Chevron and Nothing when the first is false.
    EXPECT_EQ(ListRowTrailing::forRow(false, false), ListRowTrailing::Nothing);
    EXPECT_EQ(ListRowTrailing::forRow(false, true), ListRowTrailing::Chevron);
    EXPECT_EQ(ListRowTrailing::forRow(true, false), ListRowTrailing::Custom);
    EXPECT_EQ(ListRowTrailing::forRow(true, true), ListRowTrailing::Custom);
}

TEST(KitRulesTest, ButtonColours)
{
    struct Case {
        AppButtonVariant::Value variant;
        QString fill;
        QString label;
        QString border;
    };
    const std::vector<Case> cases{
        {AppButtonVariant::Primary, u"#ff17120e"_qs, u"#ffffffff"_qs, u"#00000000"_qs},
        {AppButtonVariant::Secondary, u"#ffffffff"_qs, u"#ff17120e"_qs, u"#ffe0d9d1"_qs},
        {AppButtonVariant::Text, u"#00000000"_qs, u"#ffb0512e"_qs, u"#00000000"_qs},
        {AppButtonVariant::Danger, u"#ffdc2626"_qs, u"#ffffffff"_qs, u"#00000000"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AppButtonVariant::toString(c.variant).toStdString());
        const AppButtonVariant::Colors colors = AppButtonVariant::colors(c.variant);
        // HexArgb puts the alpha first. Without it a transparent fill would read "#000000", the
        // same as opaque black.
        EXPECT_EQ(colors.fill.name(QColor::HexArgb), c.fill);
        EXPECT_EQ(colors.label.name(QColor::HexArgb), c.label);
        EXPECT_EQ(colors.border.name(QColor::HexArgb), c.border);
    }
}

TEST(KitRulesTest, BadgeColours)
{
    struct Case {
        AppBadgeTone::Value tone;
        QString fill;
        QString content;
    };
    const std::vector<Case> cases{
        {AppBadgeTone::Neutral, u"#fbf9f6"_qs, u"#46403a"_qs}, {AppBadgeTone::Success, u"#e4f3ea"_qs, u"#0a6e3a"_qs},
        {AppBadgeTone::Warning, u"#fef1d6"_qs, u"#a0470a"_qs}, {AppBadgeTone::Danger, u"#feecec"_qs, u"#b91c1c"_qs},
        {AppBadgeTone::Accent, u"#faefeb"_qs, u"#b0512e"_qs},  {AppBadgeTone::Live, u"#e4f3ea"_qs, u"#0a6e3a"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AppBadgeTone::toString(c.tone).toStdString());
        // The plain name() leaves the alpha out, so these rows compare red, green and blue alone.
        EXPECT_EQ(AppBadgeTone::colors(c.tone).fill.name(), c.fill);
        EXPECT_EQ(AppBadgeTone::colors(c.tone).content.name(), c.content);
    }
}

} // namespace
} // namespace vantoro
