#pragma once

#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "support/virtual_clock.h"
#include "ui/resume_analysis/analysis_attempts.h"
#include "ui/resume_analysis/scripted_resume_analysis_repository.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace vantoro::test {

using namespace std::chrono_literals;

// A coordinator over a scripted attempt list on a virtual clock, with its notifications counted.
struct SummaryCoordinatorFixture : testing::Test {
    ScriptedResumeAnalysisRepository repository;
    VirtualClock clock;
    ResumeAnalysisSummaryCoordinator coordinator{repository, clock};
    QSignalSpy changes{&coordinator, &ResumeAnalysisSummaryCoordinator::changed};

    void TearDown() override { repository.failWaiting(); }

    [[nodiscard]] static ResumeAnalysisAttemptSummary attempt(qint64 id, qint64 resumeId,
                                                              ResumeAnalysisAttemptStatus status, qint64 createdAt = 0)
    {
        return analysisAttempt(id, status, createdAt, resumeId);
    }

    [[nodiscard]] int calls() const { return repository.lists.count(); }

    [[nodiscard]] ResumeAnalysisResumeStatus statusOf(const QString& resumeId) const
    {
        return coordinator.summaryFor(resumeId).status;
    }

    // Seconds until the coordinator next asks for the list, stepping a second at a time; -1 when
    // it does not ask within `limit` seconds.
    int secondsToNextCall(int limit = 120)
    {
        const int before = calls();
        for (int second = 1; second <= limit; ++second) {
            clock.advance(1s);
            if (calls() > before)
                return second;
        }
        return -1;
    }
};

} // namespace vantoro::test
