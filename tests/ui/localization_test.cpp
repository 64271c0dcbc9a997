/*
 * Checks the texts at three levels: the language a locale resolves to, what an open QML page shows
 * after a switch, and what the compiled tables hold. The first two tests go through
 * AppLocalizations. The last two load the tables into translators of their own that are not
 * installed, so the language in force does not affect them.
 */
#include "l10n/app_localizations.h"
#include "support/printers.h"
#include "ui/qml_window.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(LocalizationTest, UnsupportedLanguagesShowEnglish)
{
    // The region plays no part in the result: zh_CN resolves to plain zh, while fr_FR has no table
    // to match and falls back to en.
    EXPECT_EQ(AppLocalizations::resolveLanguage(AppLocale::parse(u"zh_CN"_qs)), u"zh"_qs);
    EXPECT_EQ(AppLocalizations::resolveLanguage(AppLocale::parse(u"en"_qs)), u"en"_qs);
    EXPECT_EQ(AppLocalizations::resolveLanguage(AppLocale::parse(u"fr_FR"_qs)), u"en"_qs);
}

TEST(LocalizationTest, SwitchingLanguageRetranslatesAnOpenPage)
{
    AppLocalizations localizations;
    test::QmlWindow window({600, 400});
    // Applied before the page loads, so its first texts are already Chinese and the later switch
    // has something to change.
    ASSERT_TRUE(localizations.apply(AppLocale::parse(u"zh"_qs), window.engine()));
    QQuickItem* page = window.load(u"ErrorIndicator {}"_qs);
    ASSERT_NE(page, nullptr);
    QQuickItem* message = window.find(u"errorIndicatorMessage"_qs);
    EXPECT_EQ(message->property("text").toString(), u"加载失败"_qs);

    // The message pointer from before the switch is read again without a reload, so the new text
    // shows only if the live bindings were evaluated again.
    ASSERT_TRUE(localizations.apply(AppLocale::parse(u"en"_qs), window.engine()));
    EXPECT_EQ(message->property("text").toString(), u"Failed to load"_qs);
    EXPECT_EQ(window.find(u"appButtonLabel"_qs)->property("text").toString(), u"Retry"_qs);
    // The same objects, changed in place.
    EXPECT_EQ(window.root(), page);
    EXPECT_EQ(window.find(u"errorIndicatorMessage"_qs), message);
    // Looked up from C++ rather than through a QML binding, so both ways to a text must follow the
    // switch.
    EXPECT_EQ(qtTrId("core_got_it"), u"Got it"_qs);

    // Switching back shows that the English table does not stay in front of the Chinese one.
    ASSERT_TRUE(localizations.apply(AppLocale::parse(u"zh_CN"_qs), window.engine()));
    EXPECT_EQ(message->property("text").toString(), u"加载失败"_qs);
    EXPECT_EQ(qtTrId("core_got_it"), u"了解"_qs);
}

TEST(LocalizationTest, BothTablesHoldEveryMessage)
{
    QTranslator zh;
    QTranslator en;
    ASSERT_TRUE(zh.load(u":/i18n/vantoro_zh.qm"_qs));
    ASSERT_TRUE(en.load(u":/i18n/vantoro_en.qm"_qs));
    for (const char* id : {"core_back", "core_close", "core_got_it", "core_load_failed", "core_retry"}) {
        SCOPED_TRACE(id);
        // A translator returns an empty string for an id it lacks, so each table is asked
        // directly, with no fallback to hide a gap.
        EXPECT_FALSE(zh.translate(nullptr, id).isEmpty());
        EXPECT_FALSE(en.translate(nullptr, id).isEmpty());
        // Catches a text copied into both tables untranslated.
        EXPECT_NE(zh.translate(nullptr, id), en.translate(nullptr, id));
    }
}

TEST(LocalizationTest, CountsTakeTheLanguagesPluralForms)
{
    QTranslator zh;
    QTranslator en;
    ASSERT_TRUE(zh.load(u":/i18n/vantoro_zh.qm"_qs));
    ASSERT_TRUE(en.load(u":/i18n/vantoro_en.qm"_qs));
    // The count goes in for %n as the UI's own texts read it.
    const auto read = [](const QTranslator& table, int count) {
        // A translator picks the plural form for the count but leaves %n in the text, so the
        // number is put in here.
        return table.translate(nullptr, "interview_session_records", nullptr, count).replace(u"%n"_qs,
                                                                                            QString::number(count));
    };
    EXPECT_EQ(read(en, 1), u"1 record"_qs);
    EXPECT_EQ(read(en, 2), u"2 records"_qs);
    // Zero takes the English plural, as 2 does; only 1 is singular.
    EXPECT_EQ(read(en, 0), u"0 records"_qs);
    // Chinese has a single form, so 1 and 5 differ in the number alone.
    EXPECT_EQ(read(zh, 1), u"1 条记录"_qs);
    EXPECT_EQ(read(zh, 5), u"5 条记录"_qs);
}

} // namespace
} // namespace vantoro
