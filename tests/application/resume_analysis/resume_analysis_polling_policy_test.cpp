/*
 * Pins the polling interval around the edges of its bands: 1s before 30s of running, 3s before
 * 120s, then 5s.
 */
#include "application/resume_analysis/resume_analysis_polling_policy.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

TEST(ResumeAnalysisPollingPolicyTest, WaitsLongerTheLongerAnAnalysisRuns)
{
    using Policy = ResumeAnalysisPollingPolicy;
    EXPECT_EQ(Policy::intervalAt(0ms), 1s);
    EXPECT_EQ(Policy::intervalAt(29'900ms), 1s);
    // Exactly 30s already belongs to the slower band: each lower bound is inclusive.
    EXPECT_EQ(Policy::intervalAt(30s), 3s);
    EXPECT_EQ(Policy::intervalAt(119'999ms), 3s);
    EXPECT_EQ(Policy::intervalAt(120s), 5s);
    EXPECT_EQ(Policy::intervalAt(1'559s), 5s);
}

} // namespace
} // namespace vantoro
