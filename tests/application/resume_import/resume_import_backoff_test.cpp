/*
 * Checks how the wait between attempts grows with failures in a row and how a success resets it.
 */
#include "application/resume_import/resume_import_backoff.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

TEST(ResumeImportBackoffTest, FailuresInARowStretchTheWaitUpToItsCap)
{
    struct Case {
        int failures;
        std::chrono::milliseconds base;
        std::chrono::milliseconds expected;
    };
    // The wait doubles from the second failure on: 3 failures on 2'000 ms give 2'000 * 4 = 8'000.
    // Five would give 32'000 and are cut to 30'000. The cap also holds for a larger base, and
    // 1'000 failures must not overflow the doubling.
    const Case cases[] = {
        {0, 500ms, 500ms},      {1, 500ms, 500ms},      {2, 500ms, 1'000ms},     {3, 2'000ms, 8'000ms},
        {4, 2'000ms, 16'000ms}, {5, 2'000ms, 30'000ms}, {0, 60'000ms, 30'000ms}, {1'000, 500ms, 30'000ms},
    };
    for (const Case& row : cases)
        EXPECT_EQ(ResumeImportBackoff(row.failures).delay(row.base), row.expected)
            << row.failures << " failures, base " << row.base.count() << " ms";
}

TEST(ResumeImportBackoffTest, ASuccessStartsTheCountAgain)
{
    ResumeImportBackoff backoff;
    backoff.record(false);
    backoff.record(false);
    backoff.record(false);
    EXPECT_EQ(backoff.failuresInARow(), 3);
    // Three failures double the base twice.
    EXPECT_EQ(backoff.delay(1'000ms), 4'000ms);

    backoff.record(true);
    EXPECT_EQ(backoff.failuresInARow(), 0);
    EXPECT_EQ(backoff.delay(1'000ms), 1'000ms);
}

} // namespace
} // namespace vantoro
