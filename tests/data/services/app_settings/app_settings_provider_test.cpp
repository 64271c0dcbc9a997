/*
 * Pins down how AppSettingsProvider loads, normalises, stores and announces the language and font
 * scale, using an in-memory preference store. Each test changes settings through the provider,
 * then compares three things: the value it reports, the value in the store and the number of
 * changed signals. The store can be told to refuse writes or fail reads, which shows that a failed
 * write leaves the provider as it was.
 */
#include "data/services/app_settings/app_settings_provider.h"
#include "support/memory_preference_store.h"
#include "support/printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class AppSettingsProviderTest : public testing::Test {
protected:
    // Reads the store directly, past the provider, so a test can tell what was saved from what is
    // held in memory. No value means the key was not written.
    [[nodiscard]] std::optional<QString> storedLocale() { return m_preferences.get<QString>(u"app_locale"_qs).value(); }
    [[nodiscard]] std::optional<double> storedScale()
    {
        return m_preferences.get<double>(u"app_font_scale"_qs).value();
    }

    test::MemoryPreferenceStore m_preferences;
    // Built after the store it works on and before the spy that watches it, so the member order
    // matters. The spy is connected before a test body runs and misses no signal.
    AppSettingsProvider m_settings{m_preferences};
    QSignalSpy m_changed{&m_settings, &AppSettingsProvider::changed};
};

TEST_F(AppSettingsProviderTest, FirstRunStoresTheDefaultLanguageOnly)
{
    ASSERT_TRUE(m_settings.initialize().ok());
    EXPECT_EQ(storedLocale(), u"zh"_qs);
    EXPECT_EQ(storedScale(), std::nullopt);
    EXPECT_EQ(m_settings.locale(), (AppLocale{.languageCode = u"zh"_qs, .countryCode = {}}));
    EXPECT_EQ(m_settings.fontScale(), 1.0);
    EXPECT_EQ(m_changed.count(), 1);
}

TEST_F(AppSettingsProviderTest, StoredValuesApplyAsTheyAre)
{
    // The third part of the locale text is dropped: "zh_CN_extra" gives zh and CN. The stored
    // scale of 3.0 lies above the 1.5 that setFontScale allows, yet loading does not clamp it.
    ASSERT_TRUE(m_preferences.set(u"app_locale"_qs, u"zh_CN_extra"_qs).ok());
    ASSERT_TRUE(m_preferences.set(u"app_font_scale"_qs, 3.0).ok());
    ASSERT_TRUE(m_settings.initialize().ok());
    EXPECT_EQ(m_settings.locale(), (AppLocale{.languageCode = u"zh"_qs, .countryCode = u"CN"_qs}));
    EXPECT_EQ(m_settings.getCurrentLocaleName(), u"中文"_qs);
    EXPECT_EQ(m_settings.fontScale(), 3.0);
}

TEST_F(AppSettingsProviderTest, LocaleNames)
{
    EXPECT_EQ(AppSettingsProvider::localeName(u"en"_qs), u"English"_qs);
    EXPECT_EQ(AppSettingsProvider::localeName(u"zh"_qs), u"中文"_qs);
    EXPECT_EQ(AppSettingsProvider::localeName(u"fr"_qs), u"Unknown"_qs);
    EXPECT_EQ(AppSettingsProvider::supportedLocales(), (QStringList{u"en"_qs, u"zh"_qs}));
}

TEST_F(AppSettingsProviderTest, FontScaleIsClampedAndRoundedToATenth)
{
    struct Case {
        double requested;
        double stored;
    };
    // The range is 0.8 to 1.5. 1.25 is exact in binary and its tie goes up to 1.3, while the
    // double nearest 1.15 lies just below it and goes down to 1.1.
    const std::vector<Case> cases{
        {0.7, 0.8}, {2.0, 1.5}, {1.25, 1.3}, {1.15, 1.1}, {0.8, 0.8}, {1.5, 1.5}, {1.04, 1.0}, {1.06, 1.1}, {-3, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        // A fresh store for each case, so a value saved by an earlier one cannot be mistaken for
        // this one's.
        test::MemoryPreferenceStore preferences;
        AppSettingsProvider settings(preferences);
        ASSERT_TRUE(settings.setFontScale(c.requested).ok());
        EXPECT_DOUBLE_EQ(settings.fontScale(), c.stored);
        // Unchanged scales are not stored at all.
        const auto stored = preferences.get<double>(u"app_font_scale"_qs).value();
        if (c.stored == 1.0)
            EXPECT_EQ(stored, std::nullopt);
        else
            EXPECT_DOUBLE_EQ(stored.value_or(0), c.stored);
    }
}

TEST_F(AppSettingsProviderTest, SettingTheCurrentValueAgainNeitherStoresNorNotifies)
{
    ASSERT_TRUE(m_settings.setFontScale(1.2).ok());
    ASSERT_TRUE(m_settings.setLocale(AppLocale::parse(u"en"_qs)).ok());
    EXPECT_EQ(m_changed.count(), 2);
    EXPECT_EQ(storedLocale(), u"en"_qs);

    // A write now would fail, so success shows none was attempted.
    m_preferences.refuseWrites(u"app_font_scale"_qs);
    m_preferences.refuseWrites(u"app_locale"_qs);
    // 1.21 rounds to 1.2, the current scale, so the comparison has to come after the rounding.
    EXPECT_TRUE(m_settings.setFontScale(1.21).ok());
    EXPECT_TRUE(m_settings.setLocale(AppLocale::parse(u"en"_qs)).ok());
    EXPECT_EQ(m_changed.count(), 2);
}

TEST_F(AppSettingsProviderTest, LocaleWithCountryIsStoredInItsTextForm)
{
    ASSERT_TRUE(m_settings.setLocale(AppLocale::parse(u"zh_TW"_qs)).ok());
    EXPECT_EQ(storedLocale(), u"zh_TW"_qs);
    EXPECT_EQ(m_settings.languageCode(), u"zh"_qs);
}

TEST_F(AppSettingsProviderTest, FailedStoreKeepsTheOldValueAndTheSameChangeCanBeRetried)
{
    m_preferences.refuseWrites(u"app_font_scale"_qs);
    m_preferences.refuseWrites(u"app_locale"_qs);
    EXPECT_TRUE(m_settings.setFontScale(1.4).error());
    EXPECT_TRUE(m_settings.setLocale(AppLocale::parse(u"en"_qs)).error());
    // If a failed write still changed the value in memory, the retry below would look like no
    // change and would not be stored.
    EXPECT_DOUBLE_EQ(m_settings.fontScale(), 1.0);
    EXPECT_EQ(m_settings.languageCode(), u"zh"_qs);
    EXPECT_EQ(m_changed.count(), 0);

    // Once the store takes writes again, the very same change goes through.
    m_preferences.acceptWrites();
    ASSERT_TRUE(m_settings.setFontScale(1.4).ok());
    ASSERT_TRUE(m_settings.setLocale(AppLocale::parse(u"en"_qs)).ok());
    EXPECT_DOUBLE_EQ(storedScale().value_or(0), 1.4);
    EXPECT_EQ(storedLocale(), u"en"_qs);
    EXPECT_EQ(m_changed.count(), 2);
}

TEST_F(AppSettingsProviderTest, FailedReadPropagatesFromInitialize)
{
    m_preferences.failReads(true);
    EXPECT_TRUE(m_settings.initialize().error());
    EXPECT_EQ(m_changed.count(), 0);
}

} // namespace
} // namespace vantoro
