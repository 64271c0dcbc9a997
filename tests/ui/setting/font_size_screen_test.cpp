#include "support/printers.h"
#include "ui/setting/setting_window_fixture.h"

#include <QTest>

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
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double appScale;
    } cases[] = {
        {"back", "globalAppBarBack", {}, {}, 1.2},
        {"Esc", nullptr, Qt::Key_Escape, Qt::NoModifier, 1.2},
        {"Alt+Left", nullptr, Qt::Key_Left, Qt::AltModifier, 1.2},
        {"Backspace", nullptr, Qt::Key_Backspace, Qt::NoModifier, 1.2},
        // Last: it changes the app's scale.
        {"confirm", "fontSizeConfirm", {}, {}, 1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showFontSize(u"zh"_qs);
        EXPECT_EQ(text(u"fontSizeConfirm"_qs), u"完成"_qs);
        slideTo(1.3);
        EXPECT_EQ(text(u"fontSizePendingText"_qs), u"1.3x"_qs);

        if (c.button)
            m_window->click(find(QString::fromUtf8(c.button)));
        else
            QTest::keyClick(&m_window->window(), c.key, c.modifiers);

        EXPECT_TRUE(navigator.stack().empty());
        EXPECT_DOUBLE_EQ(settings.fontScale(), c.appScale);
    }
}

} // namespace
} // namespace vantoro
