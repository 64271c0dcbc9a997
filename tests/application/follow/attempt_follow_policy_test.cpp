#include "application/follow/attempt_follow_policy.h"
#include "application/jd_analysis/jd_analysis_polling_policy.h"
#include "application/resume_import/resume_import_backoff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// The paces the app's follows keep, written as policies.
AttemptFollowPolicy analysisPace()
{
    return {.phases = {{0ms, 1s}, {30s, 3s}, {120s, 5s}}};
}

AttemptFollowPolicy doublingPace(milliseconds base, int failuresAtPlainPace, int maxDoublings,
                                 std::optional<milliseconds> maxInterval)
{
    return {.phases = {{0ms, base}},
            .failuresAtPlainPace = failuresAtPlainPace,
            .maxDoublings = maxDoublings,
            .maxInterval = maxInterval};
}

struct PaceCase {
    std::string name;
    AttemptFollowPolicy policy;
    milliseconds followed;
    // The wait after 0, 1, 2, … failed looks in a row.
    std::vector<milliseconds> waits;
};

class AttemptFollowPolicyTest : public testing::TestWithParam<PaceCase> {
};

TEST_P(AttemptFollowPolicyTest, WaitsAsThePaceSays)
{
    const PaceCase& pace = GetParam();
    for (size_t failures = 0; failures < pace.waits.size(); ++failures)
        EXPECT_EQ(pace.policy.intervalAt(pace.followed, static_cast<int>(failures)), pace.waits[failures])
            << "after " << failures << " failures";
}

INSTANTIATE_TEST_SUITE_P(
    Paces, AttemptFollowPolicyTest,
    testing::Values(
        // A resume analysis: by the time waited, whatever failed.
        PaceCase{"analysisAtStart", analysisPace(), 0ms, {1s, 1s, 1s}},
        PaceCase{"analysisJustBeforeThirtySeconds", analysisPace(), 29'900ms, {1s, 1s}},
        PaceCase{"analysisAtThirtySeconds", analysisPace(), 30s, {3s, 3s}},
        PaceCase{"analysisJustBeforeTwoMinutes", analysisPace(), 119'999ms, {3s}},
        PaceCase{"analysisAtTwoMinutes", analysisPace(), 120s, {5s, 5s}},
        PaceCase{"analysisNearItsEnd", analysisPace(), 1'559s, {5s}},
        // A job-description analysis: 2 s, doubled from the second failure, at most 30 s.
        PaceCase{"jobDescription",
                 JdAnalysisPollingPolicy::followPolicy(),
                 0ms,
                 {2s, 2s, 4s, 8s, 16s, 30s, 30s, 30s, 30s, 30s, 30s}},
        PaceCase{"jobDescriptionLate", JdAnalysisPollingPolicy::followPolicy(), 25min, {2s, 2s, 4s, 8s, 16s, 30s}},
        // The analysis summaries: 2 s, doubled per failure up to four times, at most 30 s.
        PaceCase{"summaries", doublingPace(2s, 0, 4, 30s), 10min, {2s, 4s, 8s, 16s, 30s, 30s, 30s}},
        // An import job: the service's pace, doubled from the second failure, at most 30 s.
        PaceCase{"importAtTheServicesPace", ResumeImportBackoff::pace(2s), 0ms, {2s, 2s, 4s, 8s, 16s, 30s, 30s}},
        PaceCase{"importAtTheQuickestPace",
                 ResumeImportBackoff::pace(500ms),
                 0ms,
                 {500ms, 500ms, 1s, 2s, 4s, 8s, 16s, 30s, 30s, 30s, 30s, 30s, 30s, 30s, 30s, 30s, 30s, 30s, 30s}},
        // Knowledge batches and saves: 3 s, doubled per failure up to four times, no cap.
        PaceCase{"knowledge", doublingPace(3s, 0, 4, std::nullopt), 0ms, {3s, 6s, 12s, 24s, 48s, 48s, 48s}}),
    [](const testing::TestParamInfo<PaceCase>& row) { return row.param.name; });

TEST(AttemptFollowPolicyLimitsTest, DoublesNoFurtherThanItCanHold)
{
    const AttemptFollowPolicy policy = doublingPace(1ms, 0, 1'000, std::nullopt);
    EXPECT_EQ(policy.intervalAt(0ms, 1'000), milliseconds(std::int64_t{1} << 30));
    EXPECT_EQ(policy.intervalAt(0ms, -3), 1ms);
}

} // namespace
} // namespace vantoro
