// A start command's result for every outcome of the coordinator, with and without a failure.

#include "ui/interview/copilot_start_result.h"
#include "utils/general_exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Outcome = InterviewSessionStartOutcome;

// Checks the mapping from a coordinator's outcome and result to the result of a start command,
// over all pairings of five outcomes with success and failure. textOf() puts an "ok" or "error"
// prefix before the outcome's name or the failure's text, so each pairing is compared as one
// string.
QString textOf(const Result<Outcome>& result)
{
    if (result.error())
        return u"error "_qs + result.failure()->toString();
    return u"ok "_qs + name(result.value());
}

TEST(CopilotStartResultTest, OutcomeTimesResult)
{
    const Result<void> ok = Ok{};
    const Result<void> failed = Error{makeFailure<GeneralException>(u"network error"_qs)};
    struct Case {
        Outcome outcome;
        // A reference, so ok and failed above must outlive the table.
        const Result<void>& result;
        const char16_t* expected;
    };
    // Superseded and rejected stay plain answers even when a failure came along, which is then
    // dropped. Failed is always an error: it passes on the failure it was given, or uses a general
    // text when there is none.
    const Case cases[] = {
        {Outcome::started, ok, u"ok started"},
        {Outcome::started, failed, u"error Exception: network error"},
        {Outcome::joined, ok, u"ok joined"},
        {Outcome::joined, failed, u"error Exception: network error"},
        {Outcome::superseded, ok, u"ok superseded"},
        {Outcome::superseded, failed, u"ok superseded"},
        {Outcome::rejected, ok, u"ok rejected"},
        {Outcome::rejected, failed, u"ok rejected"},
        {Outcome::failed, ok, u"error Exception: Failed to start interview session"},
        {Outcome::failed, failed, u"error Exception: network error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(copilotStartResult({.outcome = c.outcome, .result = c.result})),
                  QString::fromUtf16(c.expected))
            << name(c.outcome).toStdString() << (c.result.ok() ? " ok" : " error");
    }
}

} // namespace
} // namespace vantoro
