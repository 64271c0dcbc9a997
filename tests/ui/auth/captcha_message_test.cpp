/*
 * Runs readCaptchaMessage() over a table of message texts and compares each outcome with the
 * expected one. An outcome holds either a proof or a failure with its message, and describe()
 * turns both sides into strings, so one comparison covers both kinds and a mismatch is readable.
 */
#include "support/printers.h"
#include "ui/auth/captcha/captcha_message.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

CaptchaOutcome passed(const char16_t* ticket, const char16_t* randstr)
{
    return CaptchaRequest{.ticket = QString::fromUtf16(ticket), .randstr = QString::fromUtf16(randstr)};
}

CaptchaOutcome failed(const QString& message)
{
    return CaptchaFailure{message};
}

// The prefix keeps the two kinds apart: a proof of t and r becomes "passed(t, r)", which no
// failure text can equal.
std::string describe(const CaptchaOutcome& outcome)
{
    if (const auto* proof = std::get_if<CaptchaRequest>(&outcome))
        return "passed(" + proof->ticket.toStdString() + ", " + proof->randstr.toStdString() + ")";
    return "failed(" + std::get<CaptchaFailure>(outcome).message.toStdString() + ")";
}

TEST(CaptchaMessageTest, MessageTable)
{
    const QString notJson = u"FormatException: Message is not JSON (source: CaptchaMessage)"_qs;
    const QString notObject = u"FormatException: Expected a JSON object (source: CaptchaMessage)"_qs;
    // For "ticket" this gives: FormatException: Expected text at "ticket" (source:
    // CaptchaMessage). The stated return type makes the joined text a QString even where Qt's +
    // yields a string builder.
    const auto missingText = [](const char* key) -> QString {
        return u"FormatException: Expected text at \""_qs + QString::fromUtf8(key) + u"\" (source: CaptchaMessage)"_qs;
    };
    struct Case {
        QString text;
        CaptchaOutcome outcome;
    };
    // A numeric ret decides: 0 needs both texts, 4 is a cancel, and other values fail with the
    // errorCode as text. A string code is used as it is, 1001 becomes "1001", an object becomes
    // compact JSON, and a missing or null code becomes "null". The ticket is checked before the
    // randstr, so a bare ret of 0 names the ticket. An empty string still counts as text, and
    // unknown keys are ignored.
    const std::vector<Case> cases{
        // Well formed.
        {uR"({"ret": 0, "ticket": "t", "randstr": "r"})"_qs, passed(u"t", u"r")},
        {uR"({"ret": 0.0, "ticket": "t", "randstr": "r", "errorCode": 9, "extra": [1]})"_qs, passed(u"t", u"r")},
        {uR"({"randstr": "甲", "ticket": "", "ret": 0})"_qs, passed(u"", u"甲")},
        {uR"({"ret": 4})"_qs, failed(u"User cancelled captcha"_qs)},
        {uR"({"ret": 1, "errorCode": "E_RATE"})"_qs, failed(u"E_RATE"_qs)},
        {uR"({"ret": -1, "errorCode": 1001})"_qs, failed(u"1001"_qs)},
        {uR"({"ret": 2, "errorCode": {"reason": "timeout"}})"_qs, failed(uR"({"reason":"timeout"})"_qs)},
        // "ret" is a number or nothing: the failure is the missing error code.
        {uR"({"ret": "0", "ticket": "t", "randstr": "r"})"_qs, failed(u"null"_qs)},
        {uR"({"ret": "4"})"_qs, failed(u"null"_qs)},
        {uR"({"ret": false, "errorCode": null})"_qs, failed(u"null"_qs)},
        {uR"({"ret": 3})"_qs, failed(u"null"_qs)},
        {u"{}"_qs, failed(u"null"_qs)},
        // A pass without its proof.
        {uR"({"ret": 0})"_qs, failed(missingText("ticket"))},
        {uR"({"ret": 0, "ticket": "t"})"_qs, failed(missingText("randstr"))},
        {uR"({"ret": 0, "ticket": null, "randstr": "r"})"_qs, failed(missingText("ticket"))},
        {uR"({"ret": 0, "ticket": 12, "randstr": "r"})"_qs, failed(missingText("ticket"))},
        {uR"({"ret": 0, "ticket": "t", "randstr": ["r"]})"_qs, failed(missingText("randstr"))},
        // Not a JSON object.
        {u"not json"_qs, failed(notJson)},
        {u""_qs, failed(notJson)},
        {uR"({"ret": 0, "ticket": "t")"_qs, failed(notJson)},
        {u"[0, \"t\", \"r\"]"_qs, failed(notObject)},
        {u"\"ret\""_qs, failed(notObject)},
        {u"0"_qs, failed(notObject)},
        {u"null"_qs, failed(notObject)},
    };
    for (const Case& c : cases) {
        // Names the message in a failure report, since all rows share the one check below.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(describe(readCaptchaMessage(c.text)), describe(c.outcome));
    }
}

} // namespace
} // namespace vantoro
