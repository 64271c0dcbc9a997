/*
 * Checks the rules for typed digits with tables of inputs: two validators that accept or reject a
 * whole text, and a filter that reduces typed text to the digits an entry may hold.
 */
#include "ui/auth/login/view_models/sign_in_rules.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(SignInRulesTest, APhoneNumberHasEightToThirteenDigitsAndNothingElse)
{
    // The lengths 7, 8, 13 and 14 test both limits from either side. The full-width row has eleven
    // characters, so its length is fine and the kind of digit alone rejects it.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", false},
        {"1380013", false},
        {"13800138", true},
        {"1380013800012", true},
        {"13800138000123", false},
        {"1380013800a", false},
        {"138 00138000", false},
        {"+8613800138", false},
        // Only the digits 0-9 count, not other scripts' digits.
        {"１３８００１３８０００", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPhoneValid(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(SignInRulesTest, ACodeIsExactlySixDigits)
{
    // "24681a", "246 81" and the Arabic-Indic row are six characters long, so a length check would
    // not be enough.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", false},       {"24681", false},  {"246810", true},  {"2468101", false},
        {"24681a", false}, {"246 81", false}, {"٢٤٦٨١٠", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validateSmsCode(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(SignInRulesTest, DigitEntriesKeepTheDigitsOfWhatWasTypedUpToTheirLength)
{
    const struct {
        const char* held;
        const char* typed;
        qsizetype maxLength;
        const char* kept;
        bool shownAnew;
    } cases[] = {
        {"", "138", 13, "138", true},
        {"138", "138a", 13, "138", true},
        {"138", "+86 138-0013 8000", 13, "8613800138000", true},
        {"", "+86 138-0013 8000 9", 13, "8613800138000", true},
        {"1380013800012", "13800138000123", 13, "1380013800012", true},
        {"138", "138", 13, "138", false},
        {"24681", "246810", 6, "246810", true},
        {"", "246-810", 6, "246810", true},
        {"", "2468101", 6, "246810", true},
        {"246810", "", 6, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString entry = QString::fromUtf8(c.held);
        // The result is false when the typed text is exactly what was held. Typing "138a" over
        // "138" keeps "138" but returns true, because the box still shows the "a".
        EXPECT_EQ(takeDigits(entry, QString::fromUtf8(c.typed), c.maxLength), c.shownAnew);
        EXPECT_EQ(entry, QString::fromUtf8(c.kept));
    }
}

} // namespace
} // namespace vantoro
