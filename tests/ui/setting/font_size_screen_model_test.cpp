/*
 * Checks that a font scale chosen on the slider stays private to its screen until it is confirmed.
 * Each test puts a memory store under the app settings and a one-page stack under the screen
 * model. Confirming writes through the settings to the store and closes the screen, discarding
 * closes it without writing, and a refused write leaves it open with a message.
 */
#include "data/services/app_settings/app_settings_provider.h"
#include "support/memory_preference_store.h"
#include "support/printers.h"
#include "support/recording_notifications.h"
#include "ui/scoped_language.h"
#include "ui/setting/font_size_screen_model.h"
#include "utils/fake_navigation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vantoro {
namespace {

const QString kScaleKey = AppSettingsProvider::fontScaleKey.toString();

// A scale as the app stores it: a tenth computed in double precision (1.2 is 12 × 0.1).
double tenth(double scale)
{
    return AppSettingsProvider::normalizedFontScale(scale);
}

// Compares presence first, so that "nothing stored" and a stored 1.0 stay different results. The
// ASSERT leaves this helper on a mismatch, which protects the dereferences below.
void expectScale(std::optional<double> actual, std::optional<double> expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_DOUBLE_EQ(*actual, *expected);
    }
}

// The pending scale between the app settings and the page stack the screen closes itself on.
struct FontSizeFixture {
    // The scale goes into the store before initialize(), so that the settings start with it.
    // Passing nullopt leaves the store empty and the app at 1.0.
    explicit FontSizeFixture(std::optional<double> stored)
    {
        if (stored) {
            EXPECT_TRUE(preferences.set(kScaleKey, *stored).ok());
        }
        EXPECT_TRUE(settings.initialize().ok());
        // The screen lies on the stack above the settings.
        static_cast<void>(navigator.push(PageRoute{.name = u"FontSizeScreen"_qs, .page = {}, .viewModel = {}}));
    }
    // Takes the screen off the stack when a test ended with it still open.
    ~FontSizeFixture()
    {
        if (!closed())
            navigator.pop({});
    }
    FontSizeFixture(const FontSizeFixture&) = delete;
    FontSizeFixture& operator=(const FontSizeFixture&) = delete;

    // Reads the store and not the settings, so it shows what was really written.
    [[nodiscard]] std::optional<double> storedScale() { return preferences.get<double>(kScaleKey).value(); }
    [[nodiscard]] bool closed() const { return navigator.stack().empty(); }

    // Declared before the settings, which are built on it and must be destroyed first.
    test::MemoryPreferenceStore preferences;
    AppSettingsProvider settings{preferences};
    test::RecordingNotifications notifications;
    test::FakePageNavigator navigator;
};

// Each case slides, then confirms or goes back, and compares store, app scale and announcements.
// Sliding to 0.5 and then 2.0 ends at the upper limit, 1.5. A stored 3.0 is shown as 3.0x and
// becomes 1.5 on confirming.
TEST(FontSizeScreenModelTest, OnlyConfirmHandsThePendingScaleToTheApp)
{
    const struct {
        const char* name;
        std::optional<double> stored;
        std::vector<double> slides;
        bool confirm;
        const char* pill;
        std::optional<double> storedAfter;
        double appScaleAfter;
        // Confirming 1.2 over a stored 1.2 changes nothing and announces nothing, hence 0.
        int announcements;
    } cases[] = {
        {"opens at the saved scale and confirms it unchanged", tenth(1.2), {}, true, "1.2x", 1.2, 1.2, 0},
        {"confirms a larger scale", std::nullopt, {1.1, 1.5}, true, "1.5x", 1.5, 1.5, 1},
        {"slider steps arrive with rounding noise", 1.0, {1.2999999999999998}, true, "1.3x", 1.3, 1.3, 1},
        {"goes back after sliding", 1.0, {1.3}, false, "1.3x", 1.0, 1.0, 0},
        {"goes back at once", std::nullopt, {}, false, "1.0x", std::nullopt, 1.0, 0},
        {"slides beyond the ends", 1.0, {0.5, 2.0}, true, "1.5x", 1.5, 1.5, 1},
        // A scale stored out of range stays until the user picks one; confirming brings it in.
        {"confirms a scale stored out of range", 3.0, {}, true, "3.0x", 1.5, 1.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontSizeFixture f(c.stored);
        FontSizeScreenModel screen(f.settings, f.notifications, f.navigator);
        // Created after the fixture has initialized the settings, so start-up is not counted.
        QSignalSpy announced(&f.settings, &AppSettingsProvider::changed);

        for (const double slide : c.slides) {
            screen.setPendingScale(slide);
            // The rest of the app keeps its size while the slider moves.
            EXPECT_DOUBLE_EQ(f.settings.fontScale(), c.stored.value_or(1.0));
        }
        // Read before the screen closes, since this is the pending value and not the app's.
        EXPECT_EQ(screen.pendingScaleText(), QString::fromUtf8(c.pill));
        if (c.confirm)
            screen.confirm();
        else
            screen.discard();

        EXPECT_TRUE(f.closed());
        expectScale(f.storedScale(), c.storedAfter);
        EXPECT_DOUBLE_EQ(f.settings.fontScale(), c.appScaleAfter);
        EXPECT_EQ(announced.count(), c.announcements);
    }
}

TEST(FontSizeScreenModelTest, ThePreviewFollowsTheSliderAtOnce)
{
    FontSizeFixture f(1.0);
    FontSizeScreenModel screen(f.settings, f.notifications, f.navigator);
    QSignalSpy changed(&screen, &FontSizeScreenModel::pendingScaleChanged);
    EXPECT_EQ(screen.previewPixelSize(), 16);

    screen.setPendingScale(1.5);
    // The size is the base of 16 times the scale: 16 × 1.5 = 24.
    EXPECT_DOUBLE_EQ(screen.previewPixelSize(), 24);
    // A slide within the same stop changes nothing.
    screen.setPendingScale(1.52);
    // 1.52 rounds to the stop at 1.5 already set, so the count stays at the one change from 1.0.
    EXPECT_EQ(changed.count(), 1);

    // Steps of a tenth from 0.8 to 1.5 make seven intervals.
    EXPECT_EQ(FontSizeScreenModel::divisions(), 7);
    EXPECT_EQ(FontSizeScreenModel::minimumScale(), 0.8);
    EXPECT_EQ(FontSizeScreenModel::maximumScale(), 1.5);
}

TEST(FontSizeScreenModelTest, AScaleThatCannotBeStoredKeepsTheScreenOpenAndSaysSo)
{
    const struct {
        const char* language;
        QString toast;
    } cases[] = {
        {"zh", u"error: 字体大小保存失败，请重试。"_qs},
        {"en", u"error: The font size could not be saved. Please try again."_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const test::ScopedLanguage texts(QString::fromUtf8(c.language));
        FontSizeFixture f(1.0);
        // Comes after the fixture is built, because its constructor has to store 1.0 first.
        f.preferences.refuseWrites(kScaleKey);
        FontSizeScreenModel screen(f.settings, f.notifications, f.navigator);
        QSignalSpy announced(&f.settings, &AppSettingsProvider::changed);
        screen.setPendingScale(1.4);

        screen.confirm();

        EXPECT_FALSE(f.closed());
        EXPECT_EQ(announced.count(), 0);
        expectScale(f.storedScale(), 1.0);
        EXPECT_DOUBLE_EQ(f.settings.fontScale(), 1.0);
        // The choice survives the refusal, so the second confirm() needs no new slide.
        EXPECT_DOUBLE_EQ(screen.pendingScale(), 1.4);
        EXPECT_EQ(f.notifications.shown, QStringList{c.toast});

        // Confirming again once the store takes it closes the screen with the new scale.
        f.preferences.acceptWrites();
        screen.confirm();
        EXPECT_TRUE(f.closed());
        expectScale(f.storedScale(), tenth(1.4));
        // Exactly one announcement over both attempts, and it belongs to the one that was stored.
        EXPECT_EQ(announced.count(), 1);
    }
}

} // namespace
} // namespace vantoro
