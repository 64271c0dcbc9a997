/*
 * Checks the type scale, font families and text colours that the shared Theme object hands out,
 * and how a font scale changes them. Fonts are read from the one instance and follow its current
 * scale, while colours come from static functions and must not move with it. Because that instance
 * outlives each test, the fixture puts the scale back to 1.0 afterwards; the expected sizes at
 * scale one depend on this.
 */
#include "ui/core/themes/theme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class ThemeTest : public testing::Test {
protected:
    // Runs after a failed ASSERT too, so a scale of 1.3 cannot leak into a later test.
    void TearDown() override { Theme::instance().setFontScale(1.0); }
};

TEST_F(ThemeTest, TypeScaleAtScaleOne)
{
    struct Case {
        AppTextStyle::Value style;
        int pixelSize;
        int weight;
        QString firstFamily;
        QString color;
    };
    const std::vector<Case> cases{
        {AppTextStyle::DisplayLarge, 57, 400, u"SourceHanSerifSC"_qs, u"#17120e"_qs},
        {AppTextStyle::HeadlineMedium, 28, 500, u"MiSans"_qs, u"#17120e"_qs},
        {AppTextStyle::TitleSmall, 18, 600, u"MiSans"_qs, u"#17120e"_qs},
        {AppTextStyle::BodyMedium, 16, 500, u"MiSans"_qs, u"#17120e"_qs},
        {AppTextStyle::BodySmall, 14, 500, u"MiSans"_qs, u"#46403a"_qs},
        {AppTextStyle::LabelLarge, 18, 400, u"MiSans"_qs, u"#46403a"_qs},
    };
    const Theme& theme = Theme::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QFont font = theme.textFont(c.style);
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.weight(), c.weight);
        // value(0) gives an empty string for an empty list, so a font without families fails the
        // comparison instead of stopping the run.
        EXPECT_EQ(font.families().value(0), c.firstFamily);
        EXPECT_EQ(Theme::textColor(c.style).name(), c.color);
    }
}

TEST_F(ThemeTest, ChineseFontsFollowTheBrandFonts)
{
    EXPECT_EQ(Theme::sansFamilies, (QStringList{u"MiSans"_qs, u"Noto Sans CJK SC"_qs}));
    EXPECT_EQ(Theme::serifFamilies, (QStringList{u"SourceHanSerifSC"_qs, u"Noto Serif CJK SC"_qs}));
}

TEST_F(ThemeTest, FontScaleMultipliesEveryTextStyleOnly)
{
    Theme& theme = Theme::instance();
    // Taken before the scale changes, since the same instance answers both times.
    const QVariantList before = theme.textFonts();
    const QVariantList colorsBefore = Theme::textColors();
    QSignalSpy changed(&theme, &Theme::fontScaleChanged);

    theme.setFontScale(1.3);

    ASSERT_EQ(changed.count(), 1);
    const QVariantList after = theme.textFonts();
    ASSERT_EQ(after.size(), AppTextStyle::count);
    for (int style = 0; style < AppTextStyle::count; ++style) {
        SCOPED_TRACE(style);
        const QFont original = before.at(style).value<QFont>();
        const QFont scaled = after.at(style).value<QFont>();
        // The expected size starts from the unscaled spec and is rounded once: 57 * 1.3 = 74.1
        // gives 74.
        EXPECT_EQ(scaled.pixelSize(), qRound(AppTextStyle::spec(AppTextStyle::Value(style)).pixelSize * 1.3));
        EXPECT_EQ(scaled.weight(), original.weight());
        EXPECT_EQ(scaled.letterSpacing(), original.letterSpacing());
        EXPECT_EQ(scaled.families(), original.families());
    }
    EXPECT_EQ(Theme::textColors(), colorsBefore);
    // Component texts of sizes outside the type scale follow the scale too; a fixed font
    // (for a size that already carries a scale) does not.
    const QFont component = theme.scaled().font(15, QFont::DemiBold);
    // 15 * 1.3 = 19.5, which qRound takes up to 20.
    EXPECT_EQ(component.pixelSize(), qRound(15 * 1.3));
    EXPECT_EQ(component.weight(), QFont::DemiBold);
    EXPECT_EQ(Theme::fixedFont(16).pixelSize(), 16);
}

} // namespace
} // namespace vantoro
