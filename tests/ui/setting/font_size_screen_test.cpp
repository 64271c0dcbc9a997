#include "support/printers.h"
#include "ui/setting/setting_window_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class FontSizeScreenTest : public test::SettingWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(settings.setFontScale(1.2).ok()); }

    [[nodiscard]] qreal pixelSizeOf(const QString& name) const
    {
        return find(name)->property("font").value<QFont>().pixelSize();
    }
    [[nodiscard]] qreal confirmLabelSize() const
    {
        return find(u"fontSizeConfirm"_qs)->property("labelFont").value<QFont>().pixelSize();
    }
};

TEST_F(FontSizeScreenTest, OpensAtTheSavedScaleAndPreviewsTheSliderAtOnce)
{
    showFontSize(u"en"_qs);
    EXPECT_EQ(text(u"fontSizePendingText"_qs), u"1.2x"_qs);
    EXPECT_DOUBLE_EQ(find(u"fontSizeSlider"_qs)->property("value").toReal(), 1.2);
    EXPECT_EQ(find(u"fontSizeAppBar"_qs)->property("title"), QVariant(u"Font size"_qs));

    slideTo(1.5);

    EXPECT_EQ(text(u"fontSizePendingText"_qs), u"1.5x"_qs);
    EXPECT_EQ(pixelSizeOf(u"fontSizePreview"_qs), 24);
    EXPECT_EQ(confirmLabelSize(), 24);
    // The rest of the app keeps its size until "Confirm".
    EXPECT_DOUBLE_EQ(settings.fontScale(), 1.2);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(FontSizeScreenTest, ConfirmAppliesTheScaleAndBackDiscardsIt)
{
    const struct {
        const char* name;
        const char* button;
        double appScale;
    } cases[] = {
        {"back", "globalAppBarBack", 1.2},
        {"confirm", "fontSizeConfirm", 1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showFontSize(u"zh"_qs);
        EXPECT_EQ(text(u"fontSizeConfirm"_qs), u"完成"_qs);
        slideTo(1.3);
        EXPECT_EQ(text(u"fontSizePendingText"_qs), u"1.3x"_qs);

        m_window->click(find(QString::fromUtf8(c.button)));

        EXPECT_TRUE(navigator.stack().empty());
        EXPECT_DOUBLE_EQ(settings.fontScale(), c.appScale);
    }
}

} // namespace
} // namespace vantoro
